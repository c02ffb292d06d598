/*
 * Carries controls between design canvases as skin text on the clipboard. Copying collects the
 * selected items, encodes them and packs the text in two forms beside the skin's folder. Pasting
 * runs the other way: it picks a form, decodes it, renames and shifts the controls, brings their
 * images, then inserts everything as one edit and selects it. Each early return of a paste comes
 * before the first change to the disk or the document, so a paste that is turned down leaves both
 * alone.
 */
#include "editor/clipboard/clipboard_commands.h"

#include "editor/clipboard/control_text.h"
#include "editor/clipboard/paste_rules.h"
#include "editor/clipboard/pasted_images.h"
#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/model/edits.h"
#include "editor/quillo_doc.h"
#include "platform/font_color.h"
#include "platform/prompts.h"
#include "skin/kinds.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <bit>
#include <unordered_set>

namespace editor::clipboard {
namespace {

// Writes the low byte first whatever the host's byte order: U+0041 becomes 41 00. The buffer may
// start uninitialised because the loop fills exactly two bytes for each unit.
QByteArray Utf16LeBytes(std::u16string_view text)
{
    QByteArray bytes(qsizetype(text.size() * 2), Qt::Uninitialized);
    char* p = bytes.data();
    for (const char16_t c : text) {
        *p++ = char(c & 0xFF);
        *p++ = char(c >> 8);
    }
    return bytes;
}

// The bytes may come from another program. An odd last byte is dropped, so 5 bytes give 2 units.
// The casts to unsigned char matter where char is signed: a low byte E9 would otherwise extend to
// FFE9 and overwrite the high half.
std::u16string UnitsOfUtf16Le(const QByteArray& bytes)
{
    std::u16string units(std::size_t(bytes.size() / 2), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(bytes[qsizetype(2 * i)]) |
                            (static_cast<unsigned char>(bytes[qsizetype(2 * i + 1)]) << 8));
    return units;
}

// The folder a document's images are looked up in, with a separator at its end; empty for a
// skin never saved.
QString FolderOf(const CQuilloDoc* doc)
{
    if (!doc || !doc->HasPath())
        return QString();
    return QFileInfo(doc->PathName()).absolutePath() + QLatin1Char('/');
}

}  // namespace

QMimeData* MimeDataOf(std::u16string_view text, const QString& sourceFolder)
{
    auto* data = new QMimeData;
    data->setData(kMimeType, Utf16LeBytes(text));
    if (!sourceFolder.isEmpty())
        data->setData(kSourceFolderMimeType, sourceFolder.toUtf8());
    // Only the local view is shortened, and only after our own format took the full text, so the
    // mark stays in that form.
    if (!text.empty() && text.front() == u'\uFEFF')
        text.remove_prefix(1);  // a mark in plain text would only be an invisible character
    data->setText(QString::fromUtf16(text.data(), qsizetype(text.size())));
    return data;
}

std::optional<std::u16string> TextOf(const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    if (data->hasFormat(kMimeType))
        return UnitsOfUtf16Le(data->data(kMimeType));
    if (data->hasText())
        return platform::ToU16(data->text());
    return std::nullopt;
}

QString SourceFolderOf(const QMimeData* data)
{
    // A folder without our text beside it says nothing about the plain text that would be pasted,
    // so it is ignored.
    if (!data || !data->hasFormat(kMimeType) || !data->hasFormat(kSourceFolderMimeType))
        return QString();
    const QString folder = QString::fromUtf8(data->data(kSourceFolderMimeType));
    // A relative path would be looked up from whatever folder the program happens to run in.
    if (!QDir::isAbsolutePath(folder) || folder.contains(QChar(0)))
        return QString();
    return folder;
}

bool MayPaste(const QMimeData* data)
{
    if (!data)
        return false;
    // Our own format is accepted unread. Plain text has to be converted and scanned, as nearly any
    // program can put some on the clipboard.
    if (data->hasFormat(kMimeType))
        return true;
    return data->hasText() && MayHoldControls(platform::ToU16(data->text()));
}

bool CopySelected(const CDesignCanvas& canvas)
{
    const std::vector<editor::ItemUid>& ids = canvas.CurrentSelection().ids;
    const std::unordered_set<editor::ItemUid> selected(ids.begin(), ids.end());
    std::vector<skin::ControlSnapshot> controls;
    // Walks the canvas's items and not the selection, so the copied order is that of the canvas,
    // not the order in which the controls were selected.
    for (const CControlItem* item : canvas.Items())
        if (selected.count(item->Uid()))
            controls.push_back({item->Record(), item->ItemRect()});
    // Returns before the clipboard is touched, so what it held survives a copy with nothing
    // selected.
    if (controls.empty())
        return false;
    QGuiApplication::clipboard()->setMimeData(
        MimeDataOf(EncodeControls(canvas.Record().IDs, controls), FolderOf(canvas.Document())));
    return true;
}

bool CutSelected(CDesignCanvas& canvas)
{
    // The delete runs only after a copy that put something on the clipboard.
    return CopySelected(canvas) && canvas.DeleteSelected(QStringLiteral("Cut"));
}

bool PasteText(CDesignCanvas& canvas, std::u16string_view text, QWidget* parent, const QString& sourceFolder)
{
    DecodedControls decoded = DecodeControls(text);
    QString report = PasteReport(decoded);
    if (decoded.controls.empty()) {
        platform::ShowMessage(report, platform::MessageButtons::Ok, platform::MessageIcon::Warning, parent);
        return false;
    }
    CQuilloDoc* doc = canvas.Document();
    if (!doc)
        return false;

    // The window's own name counts as taken too, so no pasted control can get it.
    std::unordered_set<std::u16string> taken{canvas.Record().IDs};
    std::vector<skin::SkinRect> standing;
    for (const CControlItem* item : canvas.Items()) {
        taken.insert(item->Record()->IDs);
        standing.push_back(item->ItemRect());
    }
    MakeNamesUnique(decoded.controls, taken);
    std::vector<skin::SkinRect> landing;
    for (const auto& record : decoded.controls)
        landing.push_back(LandingRect(*record));
    // One offset serves the whole group, which keeps the controls' places relative to each other.
    // If a control copied at left 40 finds others exactly at its rectangle and at the one 10
    // pixels on, the group moves by 20.
    const int offset = PasteOffset(landing, standing);

    // The pictures are in place before the controls arrive, so whatever shows them finds them.
    const QString folder = FolderOf(doc);
    const QString imagesReport =
        BringReport(BringImages(ImagesNamedBy(decoded.controls), platform::ToU16(sourceFolder), platform::ToU16(folder)),
                    folder);
    if (!imagesReport.isEmpty())
        report += (report.isEmpty() ? QString() : QStringLiteral("\n\n")) + imagesReport;

    // Last in tab order, one step.
    std::vector<ControlEntry> entries;
    entries.reserve(decoded.controls.size());
    // New controls are numbered on from the present count: in a window with 5 items, two pasted
    // ones get positions 5 and 6.
    const int first = canvas.ItemCount();
    for (std::size_t i = 0; i < decoded.controls.size(); ++i) {
        skin::ControlRecord& record = *decoded.controls[i];
        const skin::SkinRect& r = landing[i];
        record.Rect = {r.left + offset, r.top + offset, r.right + offset, r.bottom + offset};
        // The move leaves a null pointer in decoded.controls, so the names, landing rectangles and
        // images had to be read from the records before this loop.
        entries.push_back({NextUid(), first + int(i), std::move(decoded.controls[i])});
        canvas.TakeNextChildId(entries.back().uid);
    }
    const QString step = entries.size() == 1
                             ? QStringLiteral("Paste ") + platform::ToQString(entries.front().record->IDs)
                             : QStringLiteral("Paste %1 Controls").arg(entries.size());
    // The uids are noted, and the step's name built, before the entries are moved into the edit.
    // Afterwards the uids are the way back to the canvas items made for them.
    std::vector<ItemUid> uids;
    for (const ControlEntry& entry : entries)
        uids.push_back(entry.uid);
    EditInsertControls(*doc, step, canvas.WindowUid(), std::move(entries));
    std::vector<CControlItem*> pasted;
    for (const ItemUid uid : uids)
        if (CControlItem* item = canvas.ItemOf(uid))
            pasted.push_back(item);
    canvas.SelectItems(pasted);  // a window without artwork grew to hold them, and the view with it
    canvas.update();
    // Shown last, so the pasted controls are already in place and selected behind the message box.
    if (!report.isEmpty())
        platform::ShowMessage(report, platform::MessageButtons::Ok, platform::MessageIcon::Warning, parent);
    return true;
}

bool PasteFromClipboard(CDesignCanvas& canvas, QWidget* parent)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::optional<std::u16string> text = TextOf(data);
    // Without usable data the text is an empty view, and PasteText answers as for any text without
    // controls. The local optional keeps the characters alive during the call.
    return PasteText(canvas, text ? std::u16string_view(*text) : std::u16string_view(), parent, SourceFolderOf(data));
}

}  // namespace editor::clipboard
