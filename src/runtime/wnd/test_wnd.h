#pragma once
// CTestWnd: the skin window as the Test command shows it. Border dragging on, sample
// contents in the controls, centred on the screen, moved by a press anywhere, closed from
// its right-button menu. One object serves a design canvas for its lifetime; its window is
// created and destroyed any number of times.

#include "runtime/wnd/ui_wnd.h"

class QMenu;

namespace runtime {

constexpr int ID_CLOSE_TEST_WINDOW = 32784;
constexpr int IDR_TEST_WINDOW_MENU = 181;

class CTestWnd : public CUIWnd {
    Q_OBJECT
public:
    CTestWnd();
    ~CTestWnd() override;

    // Sends the window a close (destroying it) if it is open.
    void CloseTestWindow();

    // The menu the right button opens: "Close Test Window" with "Close" (32784). Tests
    // trigger its action directly.
    QMenu* ContextMenu();

    // Fills the controls of the created window by their window class.
    void FillSampleContents();
    // Centres the window on its screen's work area.
    void CenterWindow();

    // Answers its extended scroll bars as a standard owner does, so that they can be tried.
    void ChildScroll(int message, int lowWord, int highWord, QWidget* control) override;

protected:
    void WindowID() override {}
    void OnCreate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QMenu* menu_ = nullptr;
    bool movePending_ = false;  // pressed, not yet dragged: no move has started
    bool moving_ = false;       // our own move, where the window system offers none
    QPoint pressAt_;            // screen coordinates of the press
    QPoint moveOffset_;
};

}  // namespace runtime
