#pragma once
// The editor without the main frame, for benchmarks: a document with its window tree and watch
// view side by side in a plain shown window that stands in for the frame, and scripted prompts.
// Header only; a program includes it as "../editor_shell.h" and links quillo_editor and
// quillo_test_platform.

#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "scripted.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QWidget>

namespace benchshell {

struct Frame : QWidget, editor::EditorFrame {
    editor::Tool CurrentTool() const override { return editor::kArrowTool; }
    void SelectTool(int) override {}
    skin::Colour EditorBackColor() const override { return skin::MakeColour(247, 247, 247); }
    void SetPositionText(const QString&) override {}
    QWidget* ControlsBar() const override { return nullptr; }
    QWidget* FrameWidget() override { return this; }
};

struct Editor {
    Editor()
    {
        doc.SetFrame(&frame);
        auto* layout = new QHBoxLayout(&frame);
        tree = new CWndTreeView(&doc, &frame);
        watch = new CWndWatchView(&doc, &frame);
        layout->addWidget(tree);
        layout->addWidget(watch, 1);
        frame.resize(1000, 700);
        frame.show();
        QApplication::processEvents();
    }
    platform::ScriptedPrompts prompts;
    Frame frame;
    CQuilloDoc doc;
    CWndTreeView* tree = nullptr;
    CWndWatchView* watch = nullptr;
};

}  // namespace benchshell
