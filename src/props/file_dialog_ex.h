#pragma once
// CFileDialogEx: the picture file dialog of every "Browser..." button. Images must lie in the
// skin file's folder, so the dialog keeps the user there: it shows that folder (and the
// subfolders opened from its list) and offers no way to type a path or to go elsewhere.

#include <QFileDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace props {

// The picture types, in the system's own "description|patterns|...||" form.
extern const char* const kPictureFilterResource;  // string resource 62000

// "A (*.x)|*.x|B|*.y;*.z||" -> "A (*.x);;B (*.y *.z)".
QString QtFilterFromResource(const QString& resource);

// The picture type last chosen in the dialog during this run (empty before the first choice);
// the next dialog opens with it.
QString& LastPictureFilter();

class CFileDialogEx : public QFileDialog {
    Q_OBJECT
public:
    // `skinFilePath` is the full path of the skin file; its folder is where the dialog stays.
    CFileDialogEx(QWidget* parent, const QString& skinFilePath);

    // The folder the dialog is locked to, with a trailing separator.
    const QString& rootFolder() const { return root_; }
    // The read-only note (child 1234) where the folder selector was.
    QLineEdit* note() const { return note_; }
    // The chosen file's full path, when it lies within the root folder.
    std::optional<QString> chosenPath() const;

    void accept() override;

private:
    bool isInsideRoot(const QString& path) const;
    void keepInsideRoot(const QString& folder);

    QString root_;
    QLineEdit* note_ = nullptr;
};

// The picture file prompt: CFileDialogEx for the user, or the installed prompt handler's answer.
std::optional<QString> BrowsePicture(QWidget* parent, const QString& skinFilePath);

}  // namespace props
