#pragma once
// A skin window whose state images are solid colours, so that the state a control shows can
// be read off one pixel, over a base image of a colour of its own.

#include "../wnd/skin_fixture.h"
#include "runtime/wnd/ui_wnd.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testskin {

const QColor kBase(240, 240, 0);
const QColor kN(200, 0, 0);
const QColor kH(0, 200, 0);
const QColor kS(0, 0, 200);
const QColor kD(100, 100, 100);

// What a control sent its window, as the window saw it.
struct ScrollMessage {
    int message, low, high;
    QWidget* from;
};

class HostWnd : public runtime::CUIWnd {
public:
    void ChildScroll(int message, int low, int high, QWidget* from) override
    {
        scrolls.push_back({message, low, high, from});
        if (onScroll)
            onScroll(message, low, high, from);
    }
    std::intptr_t ChildNotify(const runtime::NotifyRecord& record) override
    {
        notifies.push_back(record);
        return onNotify ? onNotify(record) : 0;
    }
    void ChildMouse(int controlId, int message, QPoint pos) override
    {
        mouse.push_back({controlId, message, pos});
        CUIWnd::ChildMouse(controlId, message, pos);
    }
    void GetTipText(QString& text, QWidget*) override
    {
        if (tipReplacement)
            text = *tipReplacement;
    }

    struct MouseReport {
        int id, message;
        QPoint pos;
    };
    std::vector<MouseReport> mouse;
    std::vector<ScrollMessage> scrolls;
    std::vector<runtime::NotifyRecord> notifies;
    std::function<void(int, int, int, QWidget*)> onScroll;
    std::function<std::intptr_t(const runtime::NotifyRecord&)> onNotify;
    std::optional<QString> tipReplacement;

protected:
    void WindowID() override {}
};

class ControlTest : public ::testing::Test {
protected:
    // A 300 x 200 window with every state image, unless one is left out.
    skin::WindowRecord Window(bool withH = true)
    {
        auto w = MakeWindow(u"IDW_HOST", folder.Save("n.bmp", SolidImage(300, 200, kN)),
                            folder.Save("base.bmp", SolidImage(300, 200, kBase)));
        if (withH)
            w.BkH = folder.Save("h.bmp", SolidImage(300, 200, kH));
        w.BkS = folder.Save("s.bmp", SolidImage(300, 200, kS));
        w.BkD = folder.Save("d.bmp", SolidImage(300, 200, kD));
        return w;
    }

    HostWnd& Open(const skin::WindowRecord& record)
    {
        host = std::make_unique<HostWnd>();
        host->SetSkinFolder(folder.path());
        host->AssignRecord(record);
        EXPECT_TRUE(host->LoadFrame());
        host->move(20, 20);
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        // The pointer starts over an empty corner, so that the first move over a control
        // is a move (the same position twice is no event).
        MoveTo(host.get(), {299, 199});
        MoveTo(host.get(), {298, 198});
        return *host;
    }

    template <class T> T* Child(size_t i) const
    {
        return qobject_cast<T*>(host->Children().at(i).control.data());
    }

    // The colour the window shows at a window point, children included.
    QColor Shown(QPoint at) const { return QColor(Render(host.get()).pixel(at)); }

    void Activate()
    {
        host->activateWindow();
        QApplication::setActiveWindow(host.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    SkinFolder folder;
    std::unique_ptr<HostWnd> host;
};

// The bounding box of the pixels that differ from `background`.
inline QRect InkBox(const QImage& image, QColor background)
{
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!SameRgb(image.pixel(x, y), background.rgb())) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

}  // namespace testskin
