#include "editor/design_canvas.h"

#include "editor/control_item.h"
#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tools/canvas_tool.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/paths.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <unordered_set>

namespace {

const QColor kGuideColor(255, 0, 255);
const skin::Colour kFallbackBackColor = skin::MakeColour(247, 247, 247);

editor::BackgroundShare* g_share = nullptr;

}  // namespace

namespace editor {

BackgroundShare::BackgroundShare() : previous_(g_share) { g_share = this; }

BackgroundShare::~BackgroundShare() { g_share = previous_; }

draw::ImagePtr BackgroundShare::Load(const QString& path)
{
    if (g_share) {
        const auto found = g_share->images_.constFind(path);
        if (found != g_share->images_.constEnd())
            return std::make_unique<draw::Image>(*found);
    }
    auto image = std::make_unique<draw::Image>(path);
    if (g_share && image->isUsable())
        g_share->images_.insert(path, image->image());
    return image;
}

}  // namespace editor

CDesignCanvas::CDesignCanvas(CWndWatchView* watchView)
    : QWidget(watchView ? watchView->CanvasParent() : nullptr), watchView_(watchView)
{
    // The canvas paints every pixel itself through its back buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the tool cursor follows the mouse
    hide();
}

CDesignCanvas::~CDesignCanvas()
{
    DestroyItems();
    testWnd_.reset();
}

runtime::CTestWnd& CDesignCanvas::TestWnd()
{
    if (!testWnd_)
        testWnd_ = std::make_unique<runtime::CTestWnd>();
    return *testWnd_;
}

bool CDesignCanvas::HasOpenTestWindow() const { return testWnd_ && testWnd_->IsCreated(); }

void CDesignCanvas::CloseTestWindow()
{
    if (HasOpenTestWindow())
        testWnd_->CloseTestWindow();
}

void CDesignCanvas::Create(const QString& title)
{
    setWindowTitle(title);
    setGeometry(0, 0, 0, 0);
    hide();
}

bool CDesignCanvas::ReloadBackground()
{
    draw::DeleteImage(background_);
    const QString folder = platform::ToQString(skin::SkinFolder());
    background_ = editor::BackgroundShare::Load(folder + platform::ToQString(record_.BkN));
    if (!background_->isUsable()) {
        FitWithoutBackground();
        update();
        return false;
    }
    resize(background_->width(), background_->height());
    update();
    return true;
}

bool CDesignCanvas::HasUsableBackground() const { return background_ && background_->isUsable(); }

void CDesignCanvas::FitWithoutBackground()
{
    if (HasUsableBackground())
        return;
    // Without artwork the canvas is still a place to work on: room for every control and at
    // least the size of a small window.
    QSize size = this->size().expandedTo(kNoBackgroundSize);
    for (const CControlItem* item : items_)
        size = size.expandedTo(QSize(item->geometry().right() + 1, item->geometry().bottom() + 1) +
                               QSize(kNoBackgroundMargin, kNoBackgroundMargin));
    if (size != this->size())
        resize(size);
}

void CDesignCanvas::AssignRecord(const skin::WindowRecord& record)
{
    // The canvas edits its own item list; the record's control list is SkinModel's business.
    record_.CopyFieldsFrom(record);
}

CControlItem* CDesignCanvas::ItemAt(int index) const
{
    if (index < 0 || index >= int(items_.size()))
        return nullptr;
    return items_[size_t(index)];
}

void CDesignCanvas::AppendItem(CControlItem* item)
{
    if (!item)
        return;
    items_.push_back(item);
    FitWithoutBackground();
}

void CDesignCanvas::RemoveItem(CControlItem* item)
{
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    if (item && IsSelected(item))
        SetItemSelected(item, false);
}

void CDesignCanvas::SetItems(std::vector<CControlItem*> items)
{
    items_ = std::move(items);
    // A control no longer on the canvas is no longer selected.
    std::unordered_set<editor::ItemUid> present;
    for (const CControlItem* item : items_)
        present.insert(item->Uid());
    std::vector<editor::ItemUid> kept;
    for (const editor::ItemUid uid : selection_.ids)
        if (present.count(uid))
            kept.push_back(uid);
    selection_.ids = std::move(kept);
    if (std::find(selection_.ids.begin(), selection_.ids.end(), selection_.current) == selection_.ids.end())
        selection_.current = selection_.ids.empty() ? 0 : selection_.ids.back();
}

bool CDesignCanvas::ReplaceOrder(std::vector<CControlItem*> order)
{
    if (order.size() != items_.size())
        return false;
    std::vector<CControlItem*> a = items_, b = order;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
        return false;
    items_ = std::move(order);
    return true;
}

void CDesignCanvas::DestroyItems()
{
    selection_ = {};
    std::vector<CControlItem*> items;
    items.swap(items_);
    for (CControlItem* item : items)
        delete item;
}

bool CDesignCanvas::IsSelected(const CControlItem* item) const
{
    return item && std::find(selection_.ids.begin(), selection_.ids.end(), item->Uid()) != selection_.ids.end();
}

CControlItem* CDesignCanvas::CurrentItem() const
{
    if (!selection_.current)
        return nullptr;
    for (CControlItem* item : items_)
        if (item->Uid() == selection_.current)
            return item;
    return nullptr;
}

void CDesignCanvas::SelectionChanged(const std::vector<editor::ItemUid>& before, editor::ItemUid currentBefore)
{
    // Only the items whose look changed repaint. Looked up in sets: a window may hold
    // thousands of controls, all of them selected.
    const std::unordered_set<editor::ItemUid> was(before.begin(), before.end());
    const std::unordered_set<editor::ItemUid> is(selection_.ids.begin(), selection_.ids.end());
    for (CControlItem* item : items_) {
        const editor::ItemUid uid = item->Uid();
        if (was.count(uid) != is.count(uid) || uid == currentBefore || uid == selection_.current)
            item->update();
    }
    UpdateStatusText();
}

void CDesignCanvas::SelectOnly(CControlItem* item)
{
    const Selection before = selection_;
    selection_ = {};
    if (item) {
        selection_.ids.push_back(item->Uid());
        selection_.current = item->Uid();
    }
    SelectionChanged(before.ids, before.current);
    update();
}

void CDesignCanvas::SetItemSelected(CControlItem* item, bool on)
{
    if (!item)
        return;
    const Selection before = selection_;
    auto& ids = selection_.ids;
    ids.erase(std::remove(ids.begin(), ids.end(), item->Uid()), ids.end());
    if (on) {
        ids.push_back(item->Uid());
        selection_.current = item->Uid();
    } else if (selection_.current == item->Uid()) {
        selection_.current = ids.empty() ? 0 : ids.back();
    }
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::ToggleSelected(CControlItem* item) { SetItemSelected(item, !IsSelected(item)); }

void CDesignCanvas::SelectAll()
{
    const Selection before = selection_;
    const editor::ItemUid current = selection_.current;
    selection_.ids.clear();
    for (const CControlItem* item : items_)
        selection_.ids.push_back(item->Uid());
    // The current control stays current; with none, the first in tab order is.
    selection_.current = current ? current : (items_.empty() ? 0 : items_.front()->Uid());
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SelectItems(const std::vector<CControlItem*>& items)
{
    const Selection before = selection_;
    selection_ = {};
    for (const CControlItem* item : items)
        selection_.ids.push_back(item->Uid());
    selection_.current = selection_.ids.empty() ? 0 : selection_.ids.back();
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SelectTouching(const QRect& band, bool add)
{
    const Selection before = selection_;
    if (!add)
        selection_ = {};
    for (const CControlItem* item : items_) {
        if (!item->geometry().intersects(band) || IsSelected(item))
            continue;
        selection_.ids.push_back(item->Uid());
        selection_.current = item->Uid();
    }
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SetKindLabelAll(bool on)
{
    for (CControlItem* item : items_)
        item->SetKindLabel(on);
    update();
}

void CDesignCanvas::UpdateStatusText()
{
    QString text;
    if (const CControlItem* item = CurrentItem()) {
        const skin::SkinRect r = item->ItemRect();
        text = QStringLiteral("{%1, %2, %3, %4} %5*%6")
                   .arg(r.left)
                   .arg(r.top)
                   .arg(r.right)
                   .arg(r.bottom)
                   .arg(r.width())
                   .arg(r.height());
    }
    if (editor::EditorFrame* frame = Frame()) {
        frame->SetPositionText(text);
        frame->SelectionChanged();
    }
}

CQuilloDoc* CDesignCanvas::Document() const { return watchView_ ? watchView_->Document() : nullptr; }

editor::EditorFrame* CDesignCanvas::Frame() const
{
    CQuilloDoc* doc = Document();
    return doc ? doc->Frame() : nullptr;
}

skin::Colour CDesignCanvas::EditorBackColor() const
{
    editor::EditorFrame* frame = Frame();
    return frame ? frame->EditorBackColor() : kFallbackBackColor;
}

void CDesignCanvas::DrawBackground(QPainter& painter)
{
    const draw::Image* image = background_.get();
    if (!HasUsableBackground()) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(kNoBackgroundMargin, kNoBackgroundMargin + painter.fontMetrics().ascent()),
                         kNoBackgroundNote);
        return;
    }
    draw::DrawImagePart(&painter, 0, 0, image->width(), image->height(), image, 0, 0);
}

void CDesignCanvas::DrawResizingGuides(QPainter& painter)
{
    if (!record_.IsResizing)
        return;
    const QSize image = draw::ImageSize(background_.get());
    const int x = record_.ResizingPtX;
    const int y = record_.ResizingPtY;
    // A dotted line: every other pixel, the end point excluded, as a 1-pixel dotted pen draws.
    QPolygon dots;
    for (int i = 0; i < image.width(); i += 2)
        dots << QPoint(i, y);
    for (int i = 0; i < image.height(); i += 2)
        dots << QPoint(x, i);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kGuideColor, 0));
    painter.drawPoints(dots);
    painter.restore();
}

void CDesignCanvas::PaintBackBuffer()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (backBuffer_.size() != size)
        backBuffer_ = QImage(size, QImage::Format_RGB32);
    backBuffer_.fill(platform::ColorFromColour(EditorBackColor()));
    QPainter painter(&backBuffer_);
    DrawBackground(painter);
    DrawResizingGuides(painter);
}

QImage CDesignCanvas::RenderCanvas()
{
    PaintBackBuffer();
    return backBuffer_;
}

void CDesignCanvas::paintEvent(QPaintEvent*)
{
    // A window without a usable background still gets its back buffer (the editor colour and
    // the note), so that its control items draw as on any canvas.
    PaintBackBuffer();
    QPainter painter(this);
    painter.drawImage(0, 0, backBuffer_);
}

void CDesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}
