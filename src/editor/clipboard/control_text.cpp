/*
 * Turns controls into skin text and back, leaving the format itself to the skin writer and reader.
 * Decoding first repairs the line ends, lets the reader collect the control sections, then drops
 * records with unusable rectangles and counts them. Those counts travel in DecodedControls to
 * PasteReport, which words them for the user. MayHoldControls is a lighter scan that builds no
 * records.
 */
#include "editor/clipboard/control_text.h"

#include "skin/encodings.h"
#include "skin/reader.h"

#include <QStringList>

#include <algorithm>

namespace editor::clipboard {
namespace {

// The limits are inclusive and hold for each edge by itself: a right edge at 8192 passes, one at
// 8193 does not.
bool UsableRect(const skin::SkinRect& r)
{
    const auto within = [](int v) { return v >= -kMaxPastedCoordinate && v <= kMaxPastedCoordinate; };
    return r.isValid() && within(r.left) && within(r.top) && within(r.right) && within(r.bottom);
}

// The first few types, and "..." when there are more.
QString Types(const std::vector<std::u16string>& types)
{
    // These keep the message short whatever the text holds: of five types, four are named and
    // "..." follows, and a type longer than 32 units is cut there.
    constexpr std::size_t kTypesTold = 4;
    constexpr std::size_t kLongestTold = 32;
    QStringList told;
    for (std::size_t i = 0; i < types.size() && i < kTypesTold; ++i) {
        const std::u16string& type = types[i];
        QString t = QString::fromUtf16(type.data(), qsizetype(std::min(type.size(), kLongestTold)));
        if (type.size() > kLongestTold)
            t += QStringLiteral("...");
        told << (t.isEmpty() ? QStringLiteral("(empty)") : t);
    }
    if (types.size() > kTypesTold)
        told << QStringLiteral("...");
    return told.join(QStringLiteral(", "));
}

}  // namespace

std::u16string EncodeControls(std::u16string_view windowName, std::span<const skin::ControlSnapshot> controls)
{
    skin::WindowRecord window;
    window.IDs.assign(windowName);
    // Only the window's name is filled in; its other fields keep their defaults. The snapshot
    // points at the local `window`, which must live until the text has been made.
    skin::WindowSnapshot snapshot{&window, {controls.begin(), controls.end()}};
    return skin::SkinFileText({snapshot});
}

std::u16string WithCrLf(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // CR LF, a lone CR and a lone LF each give exactly one CR LF. Skipping the LF after a CR
        // keeps a correct line end from being doubled, so converting a text twice changes nothing
        // more.
        if (c == u'\r') {
            out += u"\r\n";
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

DecodedControls DecodeControls(std::u16string_view text, std::size_t limit)
{
    // The limit is applied by the reader, before the rectangles are judged. A place freed by a bad
    // rectangle below is not filled with a later control.
    skin::ControlSections sections = skin::ReadControlSections(WithCrLf(text), limit);
    DecodedControls out;
    out.unknownKinds = sections.unknownSections;
    out.unknownTypes = std::move(sections.unknownTypes);
    out.overLimit = sections.overLimit;
    out.controls.reserve(sections.controls.size());
    for (std::unique_ptr<skin::ControlRecord>& record : sections.controls) {
        if (UsableRect(record->Rect))
            out.controls.push_back(std::move(record));
        else
            ++out.badRects;
    }
    return out;
}

QString PasteReport(const DecodedControls& decoded, std::size_t limit)
{
    QStringList reasons;
    // The types come from the pasted text, so they are filled in last: a "%1" inside one of them
    // is then not replaced by the count.
    if (decoded.unknownKinds == 1)
        reasons << QStringLiteral("1 section names a control kind that Quillo does not know (%1).")
                       .arg(Types(decoded.unknownTypes));
    else if (decoded.unknownKinds > 1)
        reasons << QStringLiteral("%1 sections name control kinds that Quillo does not know (%2).")
                       .arg(decoded.unknownKinds)
                       .arg(Types(decoded.unknownTypes));
    if (decoded.badRects == 1)
        reasons << QStringLiteral("1 control has no usable rectangle.");
    else if (decoded.badRects > 1)
        reasons << QStringLiteral("%1 controls have no usable rectangle.").arg(decoded.badRects);
    // One arg() fills both places: with the default limit the text says "more than 2000" and "the
    // first 2000".
    if (decoded.overLimit)
        reasons << QStringLiteral("The clipboard holds more than %1 controls: only the first %1 are pasted.").arg(limit);
    // With nothing to paste there is always a text, even without a reason. An empty report
    // therefore means that at least one control was pasted and none was left out.
    if (decoded.controls.empty()) {
        if (reasons.isEmpty())
            return QStringLiteral("Nothing was pasted: the clipboard holds no controls of a skin.");
        return QStringLiteral("Nothing was pasted.\n") + reasons.join(QLatin1Char('\n'));
    }
    if (reasons.isEmpty())
        return QString();
    return QStringLiteral("Not every control was pasted.\n") + reasons.join(QLatin1Char('\n'));
}

bool MayHoldControls(std::u16string_view text)
{
    // Holds for the very next line only: "[A]" followed by "Type=" matches, but a blank line
    // between them resets it.
    bool afterSection = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", at);
        if (end == std::u16string_view::npos)
            end = text.size();
        std::u16string_view line = text.substr(at, end - at);
        if (!line.empty() && line.front() == u'\uFEFF')
            line.remove_prefix(1);
        // Five is the length of "Type="; the size test keeps shorter lines from being compared.
        if (afterSection && line.size() >= 5 && skin::EqualsIgnoringCase(line.substr(0, 5), "Type="))
            return true;
        afterSection = !line.empty() && line.front() == u'[';
        at = end + 1;
        // CR LF counts as one line end. Taken as two, it would put an empty line after each
        // section line, and no "Type=" would be found.
        if (end < text.size() && text[end] == u'\r' && at < text.size() && text[at] == u'\n')
            ++at;
    }
    return false;
}

}  // namespace editor::clipboard
