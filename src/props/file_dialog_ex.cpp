#include "props/file_dialog_ex.h"

#include "platform/prompts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace props {

const char* const kPictureFilterResource =
    "Bmp Files (*.bmp)|*.bmp|JPEG Files (*.jpg; *.jpeg)|*.jpg;*.jpeg|Png Files (*.png)|*.png|"
    "All Picture Files|*.bmp;*.jpg;*.jpeg;*.png||";

QString QtFilterFromResource(const QString& resource)
{
    const QStringList parts = resource.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            break;  // the "||" that ends the list
        // Qt reads the patterns from the description's last parentheses, so a description's
        // own "(*.jpg; *.jpeg)" would be taken for them: replace it with the real patterns.
        static const QRegularExpression trailingGroup(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        description.remove(trailingGroup);
        QStringList list = patterns.split(u';', Qt::SkipEmptyParts);
        for (QString& p : list)
            p = p.trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, list.join(u' '));
    }
    return filters.join(QStringLiteral(";;"));
}

QString& LastPictureFilter()
{
    static QString filter;
    return filter;
}

namespace {

// The layout holding `w` directly, and its index there.
std::pair<QLayout*, int> LayoutOf(QLayout* layout, QWidget* w)
{
    if (!layout)
        return {nullptr, -1};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return {layout, i};
        if (auto found = LayoutOf(item->layout(), w); found.first)
            return found;
    }
    return {nullptr, -1};
}

QString WithSeparator(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

}  // namespace

CFileDialogEx::CFileDialogEx(QWidget* parent, const QString& skinFilePath) : QFileDialog(parent)
{
    // The system dialog cannot be kept in one folder; ours can.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ReadOnly, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(QtFilterFromResource(QString::fromLatin1(kPictureFilterResource)).split(QStringLiteral(";;")));
    // The type chosen last in this session comes back (PNG artwork is common), not BMP again.
    if (nameFilters().contains(LastPictureFilter()))
        selectNameFilter(LastPictureFilter());
    connect(this, &QFileDialog::filterSelected, this, [](const QString& filter) { LastPictureFilter() = filter; });

    const QFileInfo skin(skinFilePath);
    root_ = WithSeparator(QDir::cleanPath(skin.absolutePath()));
    const QString canonical = QFileInfo(root_).canonicalFilePath();
    if (!canonical.isEmpty())
        root_ = WithSeparator(canonical);
    setDirectory(root_);
    setSidebarUrls({});
    setHistory({});

    // Hide the folder selector and remember its place for the note.
    auto* lookInLabel = findChild<QWidget*>(QStringLiteral("lookInLabel"));
    auto* lookInCombo = findChild<QWidget*>(QStringLiteral("lookInCombo"));
    if (lookInLabel)
        lookInLabel->hide();
    // No typing of names or paths, and no places bar.
    for (const char* name : {"fileNameEdit", "fileNameLabel", "sidebar"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(false);
    if (auto* sidebar = findChild<QWidget*>(QStringLiteral("sidebar")))
        sidebar->hide();
    // The tool bar: back, forward, up, new folder, view modes.
    for (const char* name : {"backButton", "forwardButton", "toParentButton", "newFolderButton", "listModeButton",
                             "detailModeButton"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->hide();

    note_ = new QLineEdit(QStringLiteral("The bitmaps and the ui file must in the same folder"), this);
    note_->setObjectName(QStringLiteral("1234"));
    note_->setReadOnly(true);
    note_->setFont(font());
    const auto [holder, index] = LayoutOf(layout(), lookInCombo);
    if (auto* box = qobject_cast<QBoxLayout*>(holder)) {
        box->insertWidget(index, note_, 1);
    } else if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
        int r = 0, c = 0, rs = 1, cs = 1;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        grid->addWidget(note_, r, c, rs, cs);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(note_, 0, 1);
    }
    if (lookInCombo) {
        lookInCombo->hide();
        lookInCombo->setEnabled(false);
    }

    setWindowTitle(windowTitle() + QStringLiteral(" - ") + QDir::toNativeSeparators(root_));

    // Opening a folder from the list may go down, never out of the skin's folder (Backspace
    // and the like would otherwise climb).
    connect(this, &QFileDialog::directoryEntered, this, &CFileDialogEx::keepInsideRoot);
    // Back (Alt+Left), parent (Ctrl+Up) and home (Ctrl+Shift+H) change the folder without
    // announcing it; the model sees every change. Queued: the dialog is still switching then.
    if (auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model")))
        connect(model, &QFileSystemModel::rootPathChanged, this, &CFileDialogEx::keepInsideRoot,
                Qt::QueuedConnection);
}

bool CFileDialogEx::isInsideRoot(const QString& path) const
{
    const QFileInfo info(path);
    QString canonical = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    if (info.isDir())
        canonical = WithSeparator(canonical);
    return canonical.startsWith(root_);
}

void CFileDialogEx::keepInsideRoot(const QString& folder)
{
    if (!isInsideRoot(WithSeparator(folder)))
        setDirectory(root_);
}

std::optional<QString> CFileDialogEx::chosenPath() const
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    const QFileInfo info(files.front());
    if (!info.isFile() || !isInsideRoot(info.absoluteFilePath()))
        return std::nullopt;
    return QDir::toNativeSeparators(info.absoluteFilePath());
}

void CFileDialogEx::accept()
{
    // A folder chosen in the list is opened (inside the root only); a file must lie inside.
    const QStringList files = selectedFiles();
    if (!files.isEmpty() && QFileInfo(files.front()).isDir()) {
        if (isInsideRoot(files.front()))
            setDirectory(files.front());
        return;
    }
    if (!chosenPath())
        return;
    LastPictureFilter() = selectedNameFilter();
    QFileDialog::accept();
}

std::optional<QString> BrowsePicture(QWidget* parent, const QString& skinFilePath)
{
    return platform::PromptPictureFile(parent, skinFilePath, [&]() -> std::optional<QString> {
        CFileDialogEx dialog(parent, skinFilePath);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.chosenPath();
    });
}

}  // namespace props
