#pragma once
// A skin with one shown window (IDW_MAIN, a 300 x 200 background) and mouse and key events
// sent straight to the editor's widgets.

#include "shell_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace placementtest {

class PlacementTest : public shelltest::ShellTest {
protected:
    void TearDown() override
    {
        // The window items go while the frame (and its controls bar) is still whole.
        if (doc)
            doc->ResetTree();
        ShellTest::TearDown();
    }

    void OpenWindow(const QString& controls = QString())
    {
        shelltest::WriteImage(Path("bk.bmp"), 300, 200, QColor(0, 128, 0));
        shelltest::WriteSkin(Path("a.ui"), shelltest::WindowSection("IDW_MAIN", "BkN=bk.bmp\n") + controls);
        Open(Path("a.ui"));
        ShowWindow("IDW_MAIN");
        canvas = watch->CurrentCanvas();
        ASSERT_NE(canvas, nullptr);
        QApplication::processEvents();
    }

    static void Mouse(QWidget* to, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), to->mapToGlobal(QPointF(local)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }
    static void Click(QWidget* to, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(to, QEvent::MouseButtonPress, at, button, button);
        Mouse(to, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Press at `at` in the item, move by `by` with the button down, release.
    static void Drag(QWidget* item, QPoint at, QPoint by)
    {
        Mouse(item, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // positions are relative to the item as it stands at each step
        const QPoint globalTarget = item->mapToGlobal(at) + by;
        Mouse(item, QEvent::MouseMove, item->mapFromGlobal(globalTarget), Qt::NoButton, Qt::LeftButton);
        Mouse(item, QEvent::MouseButtonRelease, item->mapFromGlobal(globalTarget), Qt::LeftButton, Qt::NoButton);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(watch, &press);
    }

    CDesignCanvas* canvas = nullptr;
};

}  // namespace placementtest
