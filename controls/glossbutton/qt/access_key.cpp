// The access key: the character after the first single '&' of the caption ("&&" is a literal ampersand,
// a final '&' marks nothing). Alt with that key, in either case, gives an enabled button the focus and
// clicks it, wherever the focus is in its window; a disabled or hidden button ignores it, and when two
// visible buttons of a window share the key it only moves the focus between them, clicking neither.
#include "controls/glossbutton/gloss_button_p.h"

#include <QPointer>

namespace controls {
namespace {

// The index of the access key's character in caption, or -1.
qsizetype accessKeyIndex(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].isPrint() ? i + 1 : -1;
        ++i;
    }
    return -1;
}

} // namespace

QString GlossButtonPrivate::shownCaption() const
{
    QString shown;
    shown.reserve(m_Caption.size());
    for (qsizetype i = 0; i < m_Caption.size(); ++i) {
        if (m_Caption[i] == QLatin1Char('&')) {
            if (i + 1 >= m_Caption.size())
                break;
            ++i;
        }
        shown.append(m_Caption[i]);
    }
    return shown;
}

QKeySequence GlossButtonPrivate::accessKey() const
{
    const qsizetype at = accessKeyIndex(m_Caption);
    if (at < 0)
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(m_Caption[at].toUpper().unicode())));
}

void GlossButtonPrivate::grabAccessKey()
{
    const QKeySequence key = accessKey();
    if (m_AccessKeyId != 0)
        q->releaseShortcut(m_AccessKeyId);
    m_AccessKeyId = key.isEmpty() ? 0 : q->grabShortcut(key, Qt::WindowShortcut);
}

void GlossButtonPrivate::accessKeyPressed(bool ambiguous)
{
    if (!m_Enabled)
        return;
    const QPointer<GlossButton> alive(q);
    q->setFocus(Qt::ShortcutFocusReason);
    if (!alive || ambiguous)
        return;
    emit q->Click();
}

void GlossButtonPrivate::accessiblePress()
{
    if (m_Enabled)
        emit q->Click();
}

} // namespace controls
