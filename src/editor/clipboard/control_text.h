#pragma once
// The text the clipboard carries for controls. Copying writes what the writer writes for a
// window holding just the copied controls: the file's header lines and version, the window's
// section, one section per control in tab order. So the text reads back as a skin by the
// reader, and a person can paste it into a text editor, change it and copy it back. Pasting
// takes the control sections of any text, whatever window they name (sections copied out of
// a skin file will do), by the reader's own rules; the line ends a text editor may have
// changed are put back first.

#include "skin/records.h"
#include "skin/writer.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editor::clipboard {

// One paste takes at most this many controls; the rest are left out with a word to the user.
// A window of a real skin has a few hundred controls at the very most, and every control is a
// widget of its own on the canvas.
inline constexpr std::size_t kMaxPastedControls = 2000;
// A pasted control needs a rectangle that is not empty, within this many pixels of the
// window's origin (the size of the largest screens): a canvas without artwork grows to hold
// its controls and paints all of itself, so one control far away would make it a picture of
// gigabytes.
inline constexpr int kMaxPastedCoordinate = 8192;

// The skin text of `controls` (their records, written with their live rectangles) as copied
// from window `windowName`.
std::u16string EncodeControls(std::u16string_view windowName, std::span<const skin::ControlSnapshot> controls);

struct DecodedControls {
    // The controls that can be pasted, in text order, each with its rectangle in Rect.
    std::vector<std::unique_ptr<skin::ControlRecord>> controls;
    std::size_t unknownKinds = 0;             // sections whose type names no control kind
    std::vector<std::u16string> unknownTypes;  // the first few of those types
    std::size_t badRects = 0;                  // controls left out for their rectangle
    bool overLimit = false;                    // controls past the limit were left out
};
DecodedControls DecodeControls(std::u16string_view text, std::size_t limit = kMaxPastedControls);

// What the user is told about a paste of `decoded`: empty when every control in the text is
// pasted.
QString PasteReport(const DecodedControls& decoded, std::size_t limit = kMaxPastedControls);

// Whether `text` may hold controls: a section line ("[...") followed by a "Type=" line. Paste
// is offered for such text; what it really holds is known only when it is read.
bool MayHoldControls(std::u16string_view text);

// `text` with every line ending in CR LF, the form the reader needs (text editors and the
// desktop's plain text often end lines in LF alone).
std::u16string WithCrLf(std::u16string_view text);

}  // namespace editor::clipboard
