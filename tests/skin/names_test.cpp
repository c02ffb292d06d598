/*
 * Checks the default names for new windows and controls: a prefix for the kind followed by a
 * running number. The counters outlive a single call and belong to no object, so the test resets
 * them before it expects exact numbers.
 */
#include "skin/names.h"

#include <gtest/gtest.h>

using namespace skin;

TEST(Names, CountersStartAtOneAndRunPerKind)
{
    // Names handed out earlier in the same process would otherwise shift every number below.
    ResetNameCountersForTesting();
    EXPECT_EQ(NextWindowName(), u"IDW_WINDOW1");
    EXPECT_EQ(NextWindowName(), u"IDW_WINDOW2");
    EXPECT_EQ(NextControlName(ControlKind::PushButton), u"IDC_BTN_1");
    EXPECT_EQ(NextControlName(ControlKind::PushButton), u"IDC_BTN_2");
    EXPECT_EQ(NextControlName(ControlKind::Check), u"IDC_CHK_1") << "each kind has its own counter";
    EXPECT_EQ(NextWindowName(), u"IDW_WINDOW3");
    // These kinds have not been asked for yet, so each starts at 1 although the push button
    // counter already stands at 2.
    const std::pair<ControlKind, std::u16string_view> first[] = {
        {ControlKind::Radio, u"IDC_RAD_1"},       {ControlKind::Static, u"IDC_STA_1"},
        {ControlKind::Edit, u"IDC_EDT_1"},        {ControlKind::ComboBox, u"IDC_CMB_1"},
        {ControlKind::Spin, u"IDC_SPN_1"},        {ControlKind::Slider, u"IDC_SLD_1"},
        {ControlKind::Progress, u"IDC_PRG_1"},    {ControlKind::HotKey, u"IDC_HOT_1"},
        {ControlKind::IpAddress, u"IDC_IPA_1"},   {ControlKind::SliderEx, u"IDC_SLDEX_1"},
        {ControlKind::ListCtrl, u"IDC_LSTCTRL_1"}, {ControlKind::TreeCtrl, u"IDC_TREECTRL_1"},
        {ControlKind::ScrollBarEx, u"IDC_SBEX_1"}, {ControlKind::Thumbnail, u"IDC_THM_1"},
        {ControlKind::TreeList, u"IDC_TREELST_1"}, {ControlKind::RichEdit, u"IDC_RCE_1"},
        {ControlKind::HtmlCtrl, u"IDC_HTMLCTRL_1"},
    };
    for (const auto& [kind, name] : first)
        EXPECT_EQ(NextControlName(kind), name);
    // The reset must reach the control counters too, so push buttons start at 1 again rather than
    // going on to 3.
    ResetNameCountersForTesting();
    EXPECT_EQ(NextControlName(ControlKind::PushButton), u"IDC_BTN_1");
}
