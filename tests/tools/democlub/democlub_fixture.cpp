/*
 * Helpers that the democlub tests share. Sign-in goes through the HTTP client. Decoding uses Qt's
 * strict decoders, and harvest() repeats the program's ID harvest on decoded text. inputValue()
 * pulls a form field out of a page with htmlUnescape(), and urlEncode() builds query values. All
 * work on UTF-8 std::string; decode() is the step that turns a raw body into that form.
 */
#include "democlub_fixture.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>

namespace democlub_test {

std::string DemoclubTest::signIn(const std::string& member) const
{
    // Any transport failure or status other than 200 gives an empty string. Otherwise the result
    // is only the name=value part of Set-Cookie, before the first ';' and its attributes.
    auto response = client().Get(("/login?member=" + urlEncode(member)).c_str());
    if (!response || response->status != 200)
        return {};
    const std::string cookie = response->get_header_value("Set-Cookie");
    return cookie.substr(0, cookie.find(';'));
}

std::optional<std::string> decode(std::string_view bytes, const char* charset)
{
    // Stateless, so each call decodes its bytes on their own. An unknown charset name gives an
    // invalid decoder and therefore nothing.
    QStringDecoder decoder(charset, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // One invalid sequence anywhere makes the whole body count as not in that charset.
    if (decoder.hasError())
        return std::nullopt;
    return text.toStdString();
}

std::vector<std::string> harvest(const std::string& utf8Text)
{
    const QString marker = QStringLiteral("<!-- 게시글-->");
    const QString link = QStringLiteral("javascript:PZPopup(");
    QString text = QString::fromStdString(utf8Text);
    // With no marker the whole text is searched.
    if (const qsizetype at = text.indexOf(marker); at >= 0)
        text = text.mid(at);
    const QStringList parts = text.split(link);
    std::vector<std::string> ids;
    // Part 0 is the text before the first link, so it holds no ID.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // Counting UCS-4 code points takes 8 characters even when they lie outside the BMP. A part
        // shorter than 8 gives a short ID, as at the end of a page cut short.
        const QList<uint> characters = parts[i].toUcs4();
        const QList<uint> first = characters.mid(0, 8);
        const std::string id = QString::fromUcs4(reinterpret_cast<const char32_t*>(first.data()), first.size()).toStdString();
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

std::string htmlUnescape(std::string text)
{
    // The scan runs left to right and jumps past each replacement, so "&amp;lt;" becomes "&lt;"
    // and not "<".
    const std::pair<std::string, std::string> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : entities) {
            if (text.compare(i, entity.size(), entity) == 0) {
                out += character;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

std::optional<std::string> inputValue(const std::string& html, const std::string& name)
{
    const std::size_t at = html.find("name=\"" + name + "\" value=\"");
    if (at == std::string::npos)
        return std::nullopt;
    // Plus 7 skips value=" itself. If no closing quote follows, end is npos and substr takes the
    // rest of the page.
    const std::size_t start = html.find("value=\"", at) + 7;
    const std::size_t end = html.find('"', start);
    return htmlUnescape(html.substr(start, end - start));
}

std::string urlEncode(std::string_view text)
{
    return QUrl::toPercentEncoding(QByteArray(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

} // namespace democlub_test
