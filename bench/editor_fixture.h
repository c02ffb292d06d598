#pragma once
// The editor as the benchmarks of editing use it: a document with its tree and watch view in
// a plain frame, on a skin of one 1920 x 1080 window whose push buttons the caller places.
// Header only; a program includes it as "../editor_fixture.h".

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "ratio_report.h"
#include "scripted.h"
#include "skin/skin_model.h"
#include "skin/writer.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchedit {

constexpr int kWidth = 1920, kHeight = 1080;

struct Frame : QWidget, editor::EditorFrame {
    editor::Tool CurrentTool() const override { return editor::kArrowTool; }
    void SelectTool(int) override {}
    skin::Colour EditorBackColor() const override { return skin::MakeColour(247, 247, 247); }
    void SetPositionText(const QString&) override {}
    QWidget* ControlsBar() const override { return nullptr; }
    QWidget* FrameWidget() override { return this; }
};

inline QTemporaryDir& SkinDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The window's background: a 1920 x 1080 gradient.
inline void WriteBackground()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(220, 200, 160));
    p.fillRect(image.rect(), gradient);
    p.end();
    image.save(SkinDir().filePath("bk.png"));
}

// A skin of one window IDW_MAIN on that background with a push button of `size` at each point.
inline QString WriteSkin(const QString& name, const std::vector<QPoint>& buttons, QSize size = QSize(60, 24))
{
    skin::SkinModel model;
    auto window = std::make_unique<skin::WindowRecord>();
    window->IDs = u"IDW_MAIN";
    window->BkN = u"bk.png";
    skin::WindowRecord& added = model.AppendWindow(std::move(window));
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto record = skin::CreateDefaultRecord(skin::ControlKind::PushButton);
        record->IDs = u"IDC_BTN_" + QString::number(i + 1).toStdU16String();
        const QPoint at = buttons[i];
        record->Rect = {at.x(), at.y(), at.x() + size.width(), at.y() + size.height()};
        added.controls.push_back(std::move(record));
    }
    const QString path = SkinDir().filePath(name);
    const std::string bytes = skin::SkinFileBytes(skin::SnapshotOf(model));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), qsizetype(bytes.size()));
    return path;
}

// The document with its tree and watch view side by side in the shown frame, scripted prompts.
struct Shell {
    explicit Shell(QSize size = QSize(1000, 700))
    {
        doc.SetFrame(&frame);
        auto* layout = new QHBoxLayout(&frame);
        tree = new CWndTreeView(&doc, &frame);
        watch = new CWndWatchView(&doc, &frame);
        layout->addWidget(tree);
        layout->addWidget(watch, 1);
        frame.resize(size);
        frame.show();
        QApplication::processEvents();
    }
    ~Shell()
    {
        doc.SetModifiedFlag(false);
        doc.SetFrame(nullptr);  // as the main frame does when it goes
    }
    platform::ScriptedPrompts prompts;
    // The views ask the document to close its test windows as they go, so the document is
    // made first and outlives the frame that holds them.
    CQuilloDoc doc;
    Frame frame;
    CWndTreeView* tree = nullptr;
    CWndWatchView* watch = nullptr;
};

// The editor with `skin` open and IDW_MAIN shown at full size.
struct Editor : Shell {
    explicit Editor(const QString& skin) : Shell(QSize(kWidth + 200, kHeight + 60))
    {
        tree->setFixedWidth(120);
        doc.OnOpenDocument(skin);
        tree->setCurrentItem(tree->WindowItems().front());
        doc.UpdateAllViews(tree);
        canvas = watch->CurrentCanvas();
        QApplication::processEvents();
    }
    CDesignCanvas* canvas = nullptr;
};

// The main of an editing benchmark: offscreen unless a platform is chosen, one application,
// the window's background written, every benchmark run, then `report` prints the ratios.
inline int RunEditorBenchmarks(int argc, char** argv, const std::function<void(const benchratio::Collector&)>& report)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WriteBackground();
    report(benchratio::RunAll(argc, argv));
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchedit
