// A form that Qt Designer saved with a value other than the default for every property of a button (the
// enumerations as Designer writes them, Enabled and Font as the widget's enabled and font), compiled by
// uic: the program that builds it gets a button with those values.
#include "ui_every_property.h"

#include <QFile>
#include <QMetaProperty>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(DesignerForm, UicRestoresEveryStoredProperty)
{
    QWidget form;
    Ui::EveryProperty ui;
    ui.setupUi(&form);
    controls::GlossButton& b = *ui.glossButton;

    EXPECT_TRUE(b.DisplayHand());
    EXPECT_FALSE(b.Enabled());
    // Only the button's input is off; the widget keeps its focus and hover.
    EXPECT_TRUE(b.isEnabled());
    EXPECT_EQ(b.BorderBrightness(), -40);
    EXPECT_TRUE(b.IconHighLite());
    EXPECT_EQ(b.IconHighLiteColor(), 0x000000FFu);
    EXPECT_TRUE(b.CaptionHighLite());
    EXPECT_EQ(b.CaptionHighLiteColor(), 0x00FF0000u);
    // The navy preset, stored colour by colour and then as the scheme, comes back as the scheme.
    EXPECT_EQ(b.ColorBright(), 0x00FF0000u);
    EXPECT_EQ(b.ColorButtonDown(), 0x00F00000u);
    EXPECT_EQ(b.ColorButtonUp(), 0x00800000u);
    EXPECT_EQ(b.ColorButtonHover(), 0x00A00000u);
    EXPECT_EQ(b.ColorScheme(), controls::SchemeNavy);
    EXPECT_EQ(b.ForeColor(), 0x000000C0u);
    ASSERT_FALSE(b.Picture().isNull());
    EXPECT_EQ(b.Picture().size(), QSize(6, 4));
    EXPECT_EQ(b.Picture().toImage().pixelColor(2, 2), QColor(255, 0, 255));
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(b.Style(), controls::StyleRoundedThird);
    EXPECT_EQ(b.PictureAlignment(), controls::PictureLeft);
    EXPECT_EQ(b.Caption(), QStringLiteral("&Send it"));
    EXPECT_EQ(b.Font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(b.Font().pointSize(), 12);
    EXPECT_TRUE(b.Font().bold());
}

// Qt Designer writes a widget's properties in the order of its meta-object, and uic sets them in that
// order: the form above stores the button's own so, and the scheme has to come after the colours that would
// reset it.
TEST(DesignerForm, StoresPropertiesInTheOrderDesignerWritesThem)
{
    QFile ui(QStringLiteral(EVERY_PROPERTY_UI));
    ASSERT_TRUE(ui.open(QIODevice::ReadOnly));
    QStringList stored;
    const QRegularExpression property(QStringLiteral("<property name=\"(\\w+)\"[^>]*>"));
    for (const QRegularExpressionMatch& m : property.globalMatch(QString::fromUtf8(ui.readAll()))) {
        if (m.captured(1).front().isUpper())
            stored << m.captured(1);
    }
    QStringList declared;
    const QMetaObject& meta = controls::GlossButton::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        if (meta.property(i).isDesignable())
            declared << QString::fromLatin1(meta.property(i).name());
    }
    EXPECT_EQ(stored, declared);
    EXPECT_GT(declared.indexOf(QStringLiteral("ColorScheme")), declared.indexOf(QStringLiteral("ColorButtonHover")));
}

} // namespace
