#pragma once
// Cut, Copy and Paste of the controls of a design canvas through the desktop's clipboard: our
// own MIME type carries the skin text as UTF-16LE (the bytes of a skin file of one window),
// the plain text the same text for text editors and other programs.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class CDesignCanvas;
class QMimeData;
class QWidget;

namespace editor::clipboard {

inline const QString kMimeType = QStringLiteral("application/x-quillo-controls");

// The clipboard data of skin text: both forms. The caller owns it (QClipboard takes it).
QMimeData* MimeDataOf(std::u16string_view text);
// The text to paste from clipboard data: ours first, else the plain text; none without either.
std::optional<std::u16string> TextOf(const QMimeData* data);
// Whether the data may hold controls: ours, or plain text that looks like skin text.
bool MayPaste(const QMimeData* data);

// Puts the selected controls of `canvas`, in tab order, on the clipboard; false when none is
// selected.
bool CopySelected(const CDesignCanvas& canvas);
// Copies the selected controls, then deletes them: one step ("Cut ...").
bool CutSelected(CDesignCanvas& canvas);
// Pastes the controls of `text` into `canvas` as one step ("Paste ..."): renamed where their
// names are taken in the window, 10 pixels off where controls stand at their rectangles, last
// in tab order and selected. What could not be pasted is told in a message box over `parent`;
// with nothing to paste the document stays as it was. False when nothing was pasted.
bool PasteText(CDesignCanvas& canvas, std::u16string_view text, QWidget* parent);
// The same with what the clipboard holds.
bool PasteFromClipboard(CDesignCanvas& canvas, QWidget* parent);

}  // namespace editor::clipboard
