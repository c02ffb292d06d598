#pragma once
// The files the artwork generator produces, held in memory so that the command writes them and
// the tests compare them with the committed copies through the same code.

#include "skin/records.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace demoart {

struct GeneratedFile {
    QString name;  // bare file name inside its output folder
    QByteArray bytes;
};
using FileSet = std::vector<GeneratedFile>;

// 24-bit uncompressed BMP (the skin format's bitmaps and the tool strips).
QByteArray EncodeBmp24(const QImage& image);
// PNG, keeping an alpha channel when the image has one.
QByteArray EncodePng(const QImage& image);

// A QRect (inclusive) as the skin file's rectangle (right and bottom exclusive).
skin::SkinRect SkinRectOf(const QRect& r);
// A resizable window whose outline the magenta mask colour cuts, its images named after `stem`
// (stem.bmp as the base, stem_N/H/S/D.bmp for the states).
skin::WindowRecord MaskedWindow(std::u16string id, const std::u16string& stem, int resizeX, int resizeY);
// The skin file and Resource.h of one window, through the skin core's own writer, so a shipped
// skin is exactly what saving it in Quillo gives.
QByteArray SkinFileOf(const skin::WindowRecord& window);
QByteArray ResourceHeaderOf(const skin::WindowRecord& window);

// Writes every file into `folder` (created when missing). Returns false and sets `error` on the
// first file that cannot be written.
bool WriteFiles(const QString& folder, const FileSet& files, QString* error);

}  // namespace demoart
