#pragma once
// Cut, Copy and Paste of the controls of a design canvas through the desktop's clipboard: our
// own MIME type carries the skin text as UTF-16LE (the bytes of a skin file of one window),
// the plain text the same text for text editors and other programs. A second type of ours
// names the folder of the skin the controls were copied from (UTF-8), where the images they
// name are; a paste into a skin in another folder brings those images along.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class CDesignCanvas;
class QMimeData;
class QWidget;

namespace editor::clipboard {

inline const QString kMimeType = QStringLiteral("application/x-quillo-controls");
inline const QString kSourceFolderMimeType = QStringLiteral("application/x-quillo-skin-folder");

// The clipboard data of skin text: both forms, and the folder of the skin it comes from when
// that skin has one. The caller owns it (QClipboard takes it).
QMimeData* MimeDataOf(std::u16string_view text, const QString& sourceFolder = QString());
// The text to paste from clipboard data: ours first, else the plain text; none without either.
std::optional<std::u16string> TextOf(const QMimeData* data);
// The folder of the skin our text was copied from: empty without our text beside it, or when
// it is no absolute path.
QString SourceFolderOf(const QMimeData* data);
// Whether the data may hold controls: ours, or plain text that looks like skin text.
bool MayPaste(const QMimeData* data);

// Puts the selected controls of `canvas`, in tab order, on the clipboard; false when none is
// selected.
bool CopySelected(const CDesignCanvas& canvas);
// Copies the selected controls, then deletes them: one step ("Cut ...").
bool CutSelected(CDesignCanvas& canvas);
// Pastes the controls of `text` into `canvas` as one step ("Paste ..."): renamed where their
// names are taken in the window, 10 pixels off where controls stand at their rectangles, last
// in tab order and selected. The images they name that `sourceFolder` (where they were copied
// from; empty: unknown) has and the document's folder lacks are copied there first (an undo
// leaves them: other controls may use them by then). What could not be pasted or brought is
// told in one message box over `parent`; with nothing to paste the document stays as it was.
// False when nothing was pasted.
bool PasteText(CDesignCanvas& canvas, std::u16string_view text, QWidget* parent,
               const QString& sourceFolder = QString());
// The same with what the clipboard holds.
bool PasteFromClipboard(CDesignCanvas& canvas, QWidget* parent);

}  // namespace editor::clipboard
