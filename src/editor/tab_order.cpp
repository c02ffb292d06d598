#include "editor/tab_order.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/control_editing/tab_order_dlg.h"
#include "editor/quillo_doc.h"
#include "platform/prompts.h"

namespace editor {

void RunTabOrder(CDesignCanvas& canvas, QWidget* parent)
{
    const std::vector<CControlItem*> items = canvas.Items();
    std::vector<TabOrderRow> rows;
    rows.reserve(items.size());
    for (const CControlItem* item : items)
        rows.push_back({item->KindValue(), item->IdName()});

    CTabOrderDlg dialog(parent);
    dialog.SetRows(rows);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;

    CQuilloDoc* doc = canvas.Document();
    if (!doc)
        return;
    std::vector<ItemUid> order;
    order.reserve(items.size());
    for (const int oldIndex : dialog.NewOrder())
        order.push_back(items.at(size_t(oldIndex))->Uid());
    // OK is an edit like every other, even one that keeps the order: the save prompt must
    // not let it go unsaved, and it is one step of the history.
    // The step names the window, as a control's step names the control.
    const QString text = QStringLiteral("Tab Order ") + doc->Model().Name(canvas.WindowUid());
    if (!EditTabOrder(*doc, text, canvas.WindowUid(), order))
        EditUnchanged(*doc, text);
}

}  // namespace editor
