// Which children of a container a person can see, and so which ones assistive technology is shown.
#include "platform/accessibility/seen_children.h"
#include "platform/accessibility/seen_children_accessible.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 200 x 100 container with a 50 x 20 label at 10, 10; each case changes it and says whether the
// label can be seen.
struct Container {
    Container()
    {
        container.resize(200, 100);
        label->setGeometry(10, 10, 50, 20);
    }
    // A sibling made after the label, so stacked above it.
    QWidget* above(const QRect& geometry, bool opaque)
    {
        auto* sibling = new QWidget(&container);
        sibling->setGeometry(geometry);
        // A sibling covers only when it fills its background; without auto-fill it lets the label
        // show through.
        sibling->setAutoFillBackground(opaque);
        return sibling;
    }
    // Declared before the label, so the container exists when the label's initialiser makes it the
    // label's parent; the label is then deleted with the container.
    QWidget container;
    QLabel* label = new QLabel(QStringLiteral("label"), &container);
};

TEST(SeenChildren, AChildIsSeenWhenSomePartOfItShows)
{
    const struct {
        const char* name;
        std::function<void(Container&)> change;
        bool seen;
    } cases[] = {
        {"as made", [](Container&) {}, true},
        {"hidden", [](Container& c) { c.label->hide(); }, false},
        {"outside the container", [](Container& c) { c.label->move(210, 10); }, false},
        {"partly outside", [](Container& c) { c.label->move(180, 90); }, true},
        {"of no size", [](Container& c) { c.label->resize(0, 0); }, false},
        {"under an opaque sibling", [](Container& c) { c.above(QRect(0, 0, 100, 50), true); }, false},
        {"partly under an opaque sibling", [](Container& c) { c.above(QRect(20, 0, 100, 50), true); }, true},
        {"under two that cover it together",
         [](Container& c) {
             // Neither sibling covers the label alone: together they span x 0 to 80 and y 0 to 50,
             // over the label's 10 to 60 and 10 to 30.
             c.above(QRect(0, 0, 30, 50), true);
             c.above(QRect(30, 0, 50, 50), true);
         },
         false},
        {"under a transparent sibling", [](Container& c) { c.above(QRect(0, 0, 100, 50), false); }, true},
        {"under a hidden opaque sibling", [](Container& c) { c.above(QRect(0, 0, 100, 50), true)->hide(); }, true},
        {"under a sibling that an opaque child fills",
         [](Container& c) {
             // The sibling itself is transparent, but its opaque child fills it, so what covers
             // the label is its descendants.
             QWidget* sibling = c.above(QRect(0, 0, 100, 50), false);
             auto* fill = new QFrame(sibling);
             fill->setGeometry(sibling->rect());
             fill->setAutoFillBackground(true);
         },
         false},
        {"over an opaque sibling",
         [](Container& c) {
             c.above(QRect(0, 0, 100, 50), true);
             // Raising puts the label above the sibling in stacking order, so the sibling no
             // longer counts as covering.
             c.label->raise();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh container for each case, so no change carries over into the next.
        Container container;
        c.change(container);
        EXPECT_EQ(platform::isSeen(*container.label), c.seen);
        EXPECT_EQ(platform::seenChildren(container.container).contains(container.label), c.seen);
    }
}

TEST(SeenChildren, AContainerShowsAssistiveTechnologyItsSeenChildrenOnly)
{
    Container c;
    QWidget* cover = c.above(QRect(0, 0, 100, 50), true);
    auto* hidden = new QLabel(QStringLiteral("hidden"), &c.container);
    hidden->hide();
    platform::exposeOnlySeenChildren(c.container);
    QAccessibleInterface* container = QAccessible::queryAccessibleInterface(&c.container);
    // Only the cover is seen: the label lies under it and the second label is hidden.
    ASSERT_EQ(container->childCount(), 1);
    QAccessibleInterface* seen = container->child(0);
    EXPECT_EQ(seen->object(), cover);
    EXPECT_EQ(container->indexOfChild(seen), 0);
    EXPECT_EQ(container->indexOfChild(QAccessible::queryAccessibleInterface(c.label)), -1);

    // No second call to exposeOnlySeenChildren: the accessible children follow the label's raise,
    // and it now comes after the cover.
    c.label->raise();
    ASSERT_EQ(container->childCount(), 2);
    EXPECT_EQ(container->child(1)->object(), c.label);
}

} // namespace
