/*
 * Builds the menus and edits them by position. Each item made here carries its own MenuAction,
 * which the triggered signal passes to the handler together with the item. The editing methods
 * find their target through menu_at and item_at and answer false when the position does not exist,
 * leaving the bar unchanged. Positions are looked up afresh on every call, so removing a menu or
 * item moves the later ones down by one.
 */
#include "platform/window/qt/menu_bar.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>
#include <utility>

#include "platform/window/qt/text_conversion.hpp"

namespace platform::qt {

namespace {

// An item that keeps what it is bound to.
class BoundItem : public QAction {
public:
    BoundItem(const MenuAction& binding, QObject* parent) : QAction(parent), binding_(binding) {}
    const MenuAction& binding() const { return binding_; }

private:
    MenuAction binding_;
};

// Either the grayed or the disabled flag turns the item off; with neither it is enabled again. The
// flags replace the earlier state as a whole, so leaving out MenuChecked clears a check mark.
void apply_flags(QAction& item, int flags) {
    item.setEnabled((flags & (MenuGrayed | MenuDisabled)) == 0);
    const bool checked = (flags & MenuChecked) != 0;
    // Qt ignores setChecked(true) on an item that is not checkable, so this has to come first.
    if (checked) item.setCheckable(true);
    item.setChecked(checked);
}

using DefaultItem = std::pair<const char*, PredefinedCommand>;

}  // namespace

void set_item_text(QAction& item, const QString& text) {
    // "&Pause\tCtrl+S" becomes the text "&Pause" and the shortcut Ctrl+S. Without a tab the index
    // is -1, for which left() returns the whole text, and the empty sequence removes any shortcut
    // the item had.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    item.setText(text.left(tab));
    item.setShortcut(tab < 0 ? QKeySequence() : QKeySequence(text.mid(tab + 1), QKeySequence::PortableText));
}

// The bar is held by reference and must outlive this object.
MenuBar::MenuBar(QMenuBar& bar, TriggerHandler on_trigger) : bar_(bar), on_trigger_(std::move(on_trigger)) {}

void MenuBar::build_default() {
    using enum PredefinedCommand;
    // Menus are added in the order of the calls, which sets their positions: on an empty bar File
    // is 1, Edit 2 and Help 6.
    const auto add_menu = [this](const char* title, std::initializer_list<DefaultItem> items) {
        QMenu* menu = bar_.addMenu(QString::fromLatin1(title));
        for (const auto& [text, command] : items) add_item(*menu, QString::fromLatin1(text), command);
        return menu;
    };
    add_menu("&File", {{"&Print...", Print}, {"&Save...", Save}, {"E&xit", Exit}});
    QMenu* edit = add_menu("&Edit", {{"Select &Text", SelectText},
                                     {"Select &Graphics", SelectGraphics},
                                     {"Select &All", SelectAll},
                                     {"&Copy", Copy},
                                     {"&Paste", Paste}});
    // The child window takes no keyboard input, so there is nothing to paste into.
    edit->actions().at(4)->setEnabled(false);
    add_menu("&View", {{"&Size to Fit", SizeToFit}, {"&Full Screen", FullScreen}});
    add_menu("&State", {{"&Pause\tCtrl+S", State}});
    add_menu("&Window", {{"&Cascade", Cascade}, {"&Tile", Tile}, {"&Status Bar", StatusBar}});
    add_menu("&Help", {{"&About...", Help}});
}

QAction& MenuBar::add_item(QMenu& menu, const QString& text, const MenuAction& action) {
    // The menu is the item's parent, so deleting the menu also deletes its items.
    auto* item = new BoundItem(action, &menu);
    set_item_text(*item, text);
    // The lambda uses this object at the time of the click, so it must live as long as the items
    // can be chosen. With the item as context, the connection ends when the item is deleted.
    QObject::connect(item, &QAction::triggered, item, [this, item] { on_trigger_(item->binding(), *item); });
    menu.addAction(item);
    return *item;
}

QMenu* MenuBar::menu_at(int menu) const {
    const QList<QAction*> menus = bar_.actions();
    // Checked before the subtraction, so 0, negative numbers and positions past the end all give
    // null.
    if (menu < 1 || menu > menus.size()) return nullptr;
    return menus.at(menu - 1)->menu();
}

QAction* MenuBar::item_at(int menu, int item) const {
    QMenu* found = menu_at(menu);
    if (found == nullptr) return nullptr;
    // The menu's own action on the bar, so callers can enable or remove a whole menu as they would
    // an item.
    if (item == 0) return found->menuAction();
    const QList<QAction*> items = found->actions();
    if (item < 1 || item > items.size()) return nullptr;
    return items.at(item - 1);
}

bool MenuBar::append(int menu, int flags, std::string_view text, const MenuAction& action) {
    QMenu* found = menu_at(menu);
    if (found == nullptr) return false;
    apply_flags(add_item(*found, from_windows1252(text), action), flags);
    return true;
}

bool MenuBar::remove(int menu, int item) {
    QAction* found = item_at(menu, item);
    if (found == nullptr) return false;
    if (item == 0) {
        // The menu owns the action that stands for it, so it is fetched first, and deleting it
        // frees that action and its items too; deleting found as well would free it twice.
        QMenu* whole = found->menu();
        bar_.removeAction(found);
        delete whole;
    } else {
        // removeAction only detaches the item; the delete after it frees it.
        menu_at(menu)->removeAction(found);
        delete found;
    }
    return true;
}

bool MenuBar::modify_flags(int menu, int item, int flags) {
    QAction* found = item_at(menu, item);
    if (found == nullptr) return false;
    // The check flag is masked out for a menu title, so only the enabled state changes there.
    apply_flags(*found, item == 0 ? flags & ~MenuChecked : flags);
    return true;
}

bool MenuBar::modify_string(int menu, int item, std::string_view text) {
    QAction* found = item_at(menu, item);
    if (found == nullptr) return false;
    const QString converted = from_windows1252(text);
    if (item == 0) {
        // A title goes to the menu as it stands, with no shortcut split off at a tab.
        found->menu()->setTitle(converted);
    } else {
        set_item_text(*found, converted);
    }
    return true;
}

void MenuBar::rename_command_items(PredefinedCommand command, const QString& text) {
    for (QAction* menu : bar_.actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* item : menu->menu()->actions()) {
            // The cast gives null for actions not made by add_item, which carry no binding and are
            // passed over.
            const auto* bound = dynamic_cast<BoundItem*>(item);
            // The shortcut is replaced along with the text: a new text without a tab drops the old
            // shortcut.
            if (bound != nullptr && bound->binding().command == command) set_item_text(*item, text);
        }
    }
}

}  // namespace platform::qt
