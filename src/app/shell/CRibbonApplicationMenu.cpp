/*
 * Builds a popup ribbon application menu with three parts: a left column of items, a stacked right
 * area and a bottom row of small buttons. Page 0 of the right area lists recent files, and each
 * further page holds the sub-items of one left item. Hovering a left item, seen through an event
 * filter, switches the right page. Typed keys are matched against key tips. Every button made here
 * hides the popup when it is about to trigger, and ShowAt returns to the recent page before
 * showing.
 */
#include "app/shell/CRibbonApplicationMenu.h"

#include "app/shell/CRibbonButton.h"
#include "app/shell/CVisualStyle.h"
#include "app/shell/RibbonPaint.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The constructor adds the recent-files page first, so it sits at index 0; items without sub-items
// also map to this index.
constexpr int kRecentPage = 0;

}  // namespace

CRibbonApplicationMenu::CRibbonApplicationMenu(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint),
      m_left(new QWidget(this)),
      m_leftColumn(new QVBoxLayout(m_left)),
      m_right(new QStackedWidget(this)),
      m_bottomRow(new QHBoxLayout) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(5, 5, 5, 4);
    root->setSpacing(4);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(m_left);
    body->addWidget(m_right, 1);
    root->addLayout(body, 1);
    root->addLayout(m_bottomRow);
    // This stretch comes before every bottom button, because AddBottomButton appends after it, so
    // the buttons sit at the right.
    m_bottomRow->addStretch(1);
    m_bottomRow->setSpacing(4);
    m_leftColumn->setContentsMargins(2, 2, 2, 2);
    m_leftColumn->setSpacing(1);
    // This stretch must stay last: AddItem and AddSeparator insert at count() - 1, so entries
    // stack above it from the top.
    m_leftColumn->addStretch(1);
    // The title stays empty until SetRecentFilesTitle sets it.
    m_right->addWidget(MakeRightPage(QString(), &m_recentTitle, &m_recentColumn));
}

// Returns the heading and the column through out-parameters, so callers can retitle the page or
// fill it with buttons later.
QWidget* CRibbonApplicationMenu::MakeRightPage(const QString& title, QLabel** heading, QVBoxLayout** column) {
    auto* page = new QWidget(m_right);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(1);
    *heading = new QLabel(title, page);
    QFont font = (*heading)->font();
    font.setBold(true);
    (*heading)->setFont(font);
    (*heading)->setContentsMargins(2, 0, 0, 6);
    layout->addWidget(*heading);
    *column = new QVBoxLayout;
    (*column)->setSpacing(1);
    layout->addLayout(*column);
    layout->addStretch(1);
    return page;
}

CRibbonButton* CRibbonApplicationMenu::AddMenuButton(QAction* action, const QIcon& icon, QWidget* parent,
                                                     QVBoxLayout* column) {
    auto* button = new CRibbonButton(action, icon, CRibbonButton::Kind::MenuItem, parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hiding on AboutToTrigger closes the menu before the action runs.
    connect(button, &CRibbonButton::AboutToTrigger, this, &QWidget::hide);
    column->addWidget(button);
    return button;
}

CRibbonButton* CRibbonApplicationMenu::AddItem(QAction* action, const QIcon& icon,
                                               const QString& subItemsLabel, const QList<SubItem>& subItems) {
    auto* item = new CRibbonButton(action, icon, CRibbonButton::Kind::MenuItem, m_left);
    connect(item, &CRibbonButton::AboutToTrigger, this, &QWidget::hide);
    // Lets eventFilter see this item's Enter events and switch the right page.
    item->installEventFilter(this);
    // With two items plus the stretch, count() is 3, so the new item goes in at 2, just above the
    // stretch.
    m_leftColumn->insertWidget(m_leftColumn->count() - 1, item);
    m_items.append(item);
    if (!subItems.isEmpty()) {
        QLabel* heading = nullptr;
        QVBoxLayout* column = nullptr;
        // addWidget's returned index keys both m_subItemPages and m_subItems; an item with no
        // sub-items gets no page.
        const int page = m_right->addWidget(MakeRightPage(subItemsLabel, &heading, &column));
        m_subItemPages.insert(item, page);
        for (const SubItem& sub : subItems) {
            m_subItems[page].append(AddMenuButton(sub.first, sub.second, m_right->widget(page), column));
        }
    }
    return item;
}

void CRibbonApplicationMenu::AddSeparator() {
    auto* separator = new QWidget(m_left);
    separator->setFixedHeight(7);
    m_leftColumn->insertWidget(m_leftColumn->count() - 1, separator);
    m_separators.append(separator);
}

CRibbonButton* CRibbonApplicationMenu::AddBottomButton(QAction* action, const QIcon& icon) {
    auto* button = new CRibbonButton(action, icon, CRibbonButton::Kind::Small, this);
    button->SetOnFrame(true);
    connect(button, &CRibbonButton::AboutToTrigger, this, &QWidget::hide);
    m_bottomRow->addWidget(button);
    m_bottomButtons.append(button);
    return button;
}

void CRibbonApplicationMenu::SetRecentFilesTitle(const QString& title, int width) {
    m_recentTitle->setText(title);
    // This sets the minimum width of the whole stacked area, so every page gets it, not only the
    // recent page.
    m_right->setMinimumWidth(width);
}

void CRibbonApplicationMenu::SetRecentFiles(const QStringList& paths) {
    // The list changes when an entry of it opens its file, while that entry's click is still being
    // handled: the old entries go once control is back in the event loop.
    for (CRibbonButton* button : std::as_const(m_recentButtons)) {
        button->hide();
        // Each recent action is parented to the menu, so it is deleted here together with its
        // button.
        button->Action()->deleteLater();
        button->deleteLater();
    }
    m_recentButtons.clear();
    m_recentPaths = paths;
    QWidget* page = m_right->widget(kRecentPage);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        auto* action =
            new QAction(QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(path).fileName()), this);
        action->setToolTip(path);
        // The path is captured by value, so each action emits its own path even after
        // m_recentPaths changes.
        connect(action, &QAction::triggered, this, [this, path] { Q_EMIT RecentFileChosen(path); });
        m_recentButtons.append(AddMenuButton(action, QIcon(), page, m_recentColumn));
    }
}

QList<CRibbonButton*> CRibbonApplicationMenu::SubItems(const CRibbonButton* item) const {
    // Items without a page fall back to index 0, which has no m_subItems entry, so they get an
    // empty list.
    return m_subItems.value(m_subItemPages.value(item, kRecentPage));
}

int CRibbonApplicationMenu::RightPage() const {
    return m_right->currentIndex();
}

void CRibbonApplicationMenu::ShowAt(const QPoint& globalTopLeft) {
    m_right->setCurrentIndex(kRecentPage);
    // Refits the frame to whatever the current contents are before moving and showing it.
    adjustSize();
    move(globalTopLeft);
    show();
}

// AddItem installs this filter on each left item, which the cast relies on.
bool CRibbonApplicationMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        // Items without sub-items bring the recent documents back.
        m_right->setCurrentIndex(m_subItemPages.value(static_cast<CRibbonButton*>(watched), kRecentPage));
    }
    return QFrame::eventFilter(watched, event);
}

void CRibbonApplicationMenu::keyPressEvent(QKeyEvent* event) {
    // Key text is compared in lower case; keys that produce no text, such as arrows, go to QFrame.
    const QString key = event->text().toLower();
    if (key.isEmpty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    for (const CRibbonButton* item : std::as_const(m_items)) {
        // A left item's menu key tip only opens its page and never clicks it; items without a page
        // go on to the pass below.
        if (!item->MenuKeyTip().isEmpty() && item->MenuKeyTip() == key && m_subItemPages.contains(item)) {
            m_right->setCurrentIndex(m_subItemPages.value(item));
            return;
        }
    }
    const QList<CRibbonButton*> shown =
        m_right->currentIndex() == kRecentPage ? m_recentButtons : m_subItems.value(m_right->currentIndex());
    // The buttons on the visible page are searched first, then the left items, then the bottom
    // row; the first enabled match is clicked.
    for (const QList<CRibbonButton*>& buttons : {shown, m_items, m_bottomButtons}) {
        for (CRibbonButton* button : buttons) {
            if (button->isEnabled() && button->KeyTip() == key) {
                button->click();
                return;
            }
        }
    }
    QFrame::keyPressEvent(event);
}

void CRibbonApplicationMenu::paintEvent(QPaintEvent*) {
    const RibbonColors& c = CVisualStyle::Ribbon();
    QPainter p(this);
    const QRect r = rect();
    RibbonPaint::Box(p, r, c.frameTop, c.frameBottom, c.menuBorder, 0);
    // This rectangle spans from the left column's top-left to the right area's bottom-right,
    // covering the whole body.
    RibbonPaint::Box(p, QRect(m_left->geometry().topLeft(), m_right->geometry().bottomRight()), c.menuBack,
                     c.menuBack, c.areaBorder, 0);
    RibbonPaint::Box(p, m_right->geometry(), c.menuSide, c.menuSide, c.areaBorder, 0);
    p.setPen(c.areaBorder);
    for (const QWidget* separator : std::as_const(m_separators)) {
        // Separator geometry is relative to m_left, so it is shifted into frame coordinates.
        const QRect g = separator->geometry().translated(m_left->pos());
        // The line runs from 44 px in to 4 px short of the right edge, at the separator's vertical
        // centre.
        p.drawLine(g.left() + 44, g.center().y(), g.right() - 4, g.center().y());
    }
}
