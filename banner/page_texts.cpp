/*
 * Builds the pane's two HTML pages as about: addresses from one shared start that ends inside an
 * open BODY tag, which each page closes with attributes of its own.
 */
#include "banner/page_texts.h"

namespace tavoline {
namespace {

const QString kPageStart = QStringLiteral(
    "about:<HTML><BODY scroll='no'>"
    "<BODY TOPMARGIN='0' LEFTMARGIN='0' MARGINWIDTH='0' MARGINHEIGHT='0' oncontextmenu='return false' "
    "onselectstart='return false' ondragstart='return false'");

} // namespace

QString pixelsText(float twips)
{
    // The division is done in float: 100 twips gives "6.666667" and 4800 gives "320".
    const float pixels = twips / 15.0f;
    return QString::number(static_cast<double>(pixels), 'g', 7);
}

QString imagePage(float scaleWidth, float scaleHeight, const QString& imageAddress)
{
    return kPageStart + QStringLiteral("><A href='' onfocus=this.blur()><img border='0' width='") + pixelsText(scaleWidth)
        + QStringLiteral("' height='") + pixelsText(scaleHeight) + QStringLiteral("' src='") + imageAddress
        + QStringLiteral("'></A></BODY></HTML>");
}

QString blankPage()
{
    // Setting location.href on a click starts a navigation, and the control reports that
    // navigation's completion as a click.
    return kPageStart + QStringLiteral(" style='cursor:hand' onclick=\"location.href='';\"></BODY></HTML>");
}

} // namespace tavoline
