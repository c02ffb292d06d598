#pragma once
// The files the artwork generator produces, held in memory so that the command writes them and
// the tests compare them with the committed copies through the same code.

#include <QByteArray>
#include <QImage>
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

// Writes every file into `folder` (created when missing). Returns false and sets `error` on the
// first file that cannot be written.
bool WriteFiles(const QString& folder, const FileSet& files, QString* error);

}  // namespace demoart
