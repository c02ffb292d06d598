#include "runtime/wnd/test_wnd.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/skin_combo.h"
#include "runtime/controls/skin_edit.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace runtime {

namespace {

void FillEdit(QWidget* control)
{
    const QString text = QStringLiteral("This is an Edit box");
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->setPlainText(text);
}

void FillComboBox(QWidget* control)
{
    auto* combo = qobject_cast<CSkinComboBox*>(control);
    if (!combo)
        return;
    for (int i = 0; i < 10; ++i)
        combo->AddString(QStringLiteral("combo box item %1").arg(i));
    combo->setCurrentIndex(0);
}

// Sample contents by window class; each kind adds its row when its skin control lands.
struct SampleContents {
    const char* windowClass;
    void (*fill)(QWidget*);
};
constexpr SampleContents kSamples[] = {
    {"Edit", &FillEdit},
    {"ComboBox", &FillComboBox},
};

}  // namespace

CTestWnd::CTestWnd() = default;

CTestWnd::~CTestWnd()
{
    DestroyWindow();
}

void CTestWnd::CloseTestWindow()
{
    if (IsCreated())
        close();
}

void CTestWnd::OnCreate()
{
    EnableBorderDragging(true);
    FillSampleContents();
    CenterWindow();
}

void CTestWnd::FillSampleContents()
{
    for (QObject* object : children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!control || control->isWindow())
            continue;
        const QString windowClass = WindowClassOf(control);
        for (const SampleContents& sample : kSamples)
            if (windowClass == QLatin1String(sample.windowClass))
                sample.fill(control);
    }
}

void CTestWnd::CenterWindow()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QMenu* CTestWnd::ContextMenu()
{
    if (!menu_) {
        menu_ = new QMenu(QStringLiteral("Close Test Window"), this);
        menu_->setObjectName(QString::number(IDR_TEST_WINDOW_MENU));
        QAction* close = menu_->addAction(QStringLiteral("Close"));
        close->setObjectName(QString::number(ID_CLOSE_TEST_WINDOW));
        connect(close, &QAction::triggered, this, [this] { this->close(); });
    }
    return menu_;
}

void CTestWnd::mousePressEvent(QMouseEvent* event)
{
    CUIWnd::mousePressEvent(event);
    // A press on a border resizes; anywhere else it moves the whole window.
    if (event->button() != Qt::LeftButton || LastPressZone() != HTCLIENT)
        return;
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    moving_ = true;
    moveOffset_ = event->globalPosition().toPoint() - pos();
}

void CTestWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (moving_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - moveOffset_);
        return;
    }
    CUIWnd::mouseMoveEvent(event);
}

void CTestWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        moving_ = false;
    CUIWnd::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && IsCreated())
        ContextMenu()->popup(event->globalPosition().toPoint());
}

}  // namespace runtime
