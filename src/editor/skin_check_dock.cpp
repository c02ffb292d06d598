#include "editor/skin_check_dock.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "runtime/draw/skin_image_reader.h"
#include "skin/fields.h"
#include "skin/paths.h"
#include "skin/reader.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Column { kCode, kPlace, kMessage };

QString Counted(int n, const char* what)
{
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(what)).arg(n == 1 ? "" : "s");
}

// The font texts of the file on disk that did not decode, for the controls the editor still
// holds as they were read: same window name, same place in the tab order, same name, and the
// font still the default the reader left. The editing layer keeps no text that did not
// decode, so the file is the only witness; a font set since then, or a save, ends the finding.
std::vector<skin::UnreadValue> UnreadStillHeld(const CQuilloDoc& doc, const skin::SkinSnapshot& held)
{
    std::vector<skin::UnreadValue> out;
    if (!doc.HasPath())
        return out;
    skin::SkinModel file;
    std::vector<skin::UnreadValue> unread;
    if (skin::ReadSkinFileInto(skin::ToFsPath(platform::ToU16(doc.PathName())), file, &unread) != 0)
        return out;
    for (skin::UnreadValue& u : unread) {
        const skin::WindowRecord& fileWindow = *file.windows()[u.window];
        const skin::ControlRecord& fileControl = *fileWindow.controls[u.control];
        const auto window = std::find_if(held.begin(), held.end(), [&](const skin::WindowSnapshot& w) {
            return w.window && w.window->IDs == fileWindow.IDs;
        });
        if (window == held.end() || u.control >= window->controls.size())
            continue;
        const skin::ControlSnapshot& control = window->controls[u.control];
        const skin::FieldSpec* field = skin::FindField(control.record->kind(), u.key);
        if (control.record->kind() != fileControl.kind() || control.record->IDs != fileControl.IDs || !field ||
            field->type != skin::FieldType::Font || !field->fontAt(*control.record).isZero())
            continue;
        u.window = std::size_t(window - held.begin());
        out.push_back(std::move(u));
    }
    return out;
}

}  // namespace

CSkinCheckDock::CSkinCheckDock(CQuilloDoc* doc, QWidget* parent) : QDockWidget(kTitle, parent), doc_(doc)
{
    setObjectName(QStringLiteral("CheckSkinDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    summary_ = new QLabel(body);
    list_ = new QTreeWidget(body);
    list_->setObjectName(QStringLiteral("CheckSkinFindings"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Where"), QStringLiteral("Finding")});
    list_->header()->setStretchLastSection(true);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    setWidget(body);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { OnDoubleClick(row); });
    // Enter on a finding does what a double click does.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row) { OnDoubleClick(row); });
    if (doc_)
        connect(doc_, &CQuilloDoc::initialUpdate, this, &CSkinCheckDock::Clear);
}

void CSkinCheckDock::Clear()
{
    list_->clear();
    findings_.clear();
    places_.clear();
    summary_->clear();
}

int CSkinCheckDock::RunCheck()
{
    Clear();
    if (!doc_)
        return 0;
    const CQuilloDoc::EditingLayerSnapshot held = doc_->SnapshotEditingLayer();
    const std::vector<skin::UnreadValue> unread = UnreadStillHeld(*doc_, held.skin);
    draw::QtSkinImageReader images;
    skin::CheckOptions options;
    // Until the skin has a file of its own, its folder is not yet the skin's.
    options.unusedArt = doc_->HasPath();
    findings_ = skin::CheckSkin(held.skin, skin::SkinFolder(), images, unread, options);

    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(findings_.size()));
    for (const skin::Finding& f : findings_) {
        Place place;
        if (f.window != skin::kNoIndex) {
            place.canvas = held.canvases[f.window];
            if (!place.canvas)  // a window never built: built now, so its finding can be shown
                place.canvas = CWndTreeView::CanvasOf(held.windowItems[f.window]);
            if (f.control != skin::kNoIndex)
                place.item = held.items[f.window][f.control];
            if (!place.item && place.canvas && f.control != skin::kNoIndex && int(f.control) < place.canvas->ItemCount())
                place.item = place.canvas->ItemAt(int(f.control));
        }
        places_.push_back(place);
        auto* row = new QTreeWidgetItem;
        row->setIcon(kCode, f.severity == skin::Severity::Error ? errorIcon : warningIcon);
        row->setText(kCode, QString::fromLatin1(f.code.data(), qsizetype(f.code.size())));
        row->setText(kPlace, platform::ToQString(skin::FindingPlace(f)));
        row->setText(kMessage, platform::ToQString(f.message));
        row->setToolTip(kMessage, row->text(kMessage));
        rows.push_back(row);
    }
    list_->addTopLevelItems(rows);
    list_->resizeColumnToContents(kCode);
    list_->resizeColumnToContents(kPlace);
    const int errors = skin::ErrorCount(findings_), warnings = skin::WarningCount(findings_);
    summary_->setText(findings_.empty() ? QStringLiteral("No findings: the skin is clean.")
                                        : Counted(errors, "error") + QStringLiteral(", ") + Counted(warnings, "warning"));
    return int(findings_.size());
}

bool CSkinCheckDock::ShowFinding(int row)
{
    if (row < 0 || std::size_t(row) >= places_.size() || !doc_)
        return false;
    const Place& place = places_[std::size_t(row)];
    CWndTreeView* tree = doc_->TreeView();
    if (!place.canvas || !tree)
        return false;
    QTreeWidgetItem* windowItem = nullptr;
    for (QTreeWidgetItem* item : tree->WindowItems())
        if (CWndTreeView::BuiltCanvasOf(item) == place.canvas)
            windowItem = item;
    if (!windowItem)
        return false;
    // As a double click in the tree does: select the window, then the watch view follows.
    tree->setCurrentItem(windowItem);
    doc_->UpdateAllViews(tree);
    const bool hasControl = findings_[std::size_t(row)].control != skin::kNoIndex;
    if (hasControl && place.item)
        place.canvas->SelectOnly(place.item);
    // The arrow keys then move what was selected.
    if (CWndWatchView* watch = doc_->WatchView())
        watch->setFocus();
    return !hasControl || place.item;
}

void CSkinCheckDock::OnDoubleClick(QTreeWidgetItem* row)
{
    ShowFinding(list_->indexOfTopLevelItem(row));
}
