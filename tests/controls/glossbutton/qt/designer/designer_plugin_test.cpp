// The designer plugin as Qt Designer loads it: what the widget box shows, and a new button placed on a
// form, which is set up as on a form being designed and looks as it will in the running program.
#include "glossbutton/gloss_button.h"

#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DesignerPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loader.load()) << qPrintable(loader.errorString());
        plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(plugin, nullptr);
    }

    // A new button as the designer places it on the form.
    std::unique_ptr<controls::GlossButton> place()
    {
        QWidget* made = plugin->createWidget(&form);
        auto* button = qobject_cast<controls::GlossButton*>(made);
        EXPECT_NE(button, nullptr) << "createWidget made " << (made ? made->metaObject()->className() : "nothing");
        return std::unique_ptr<controls::GlossButton>(button);
    }

    QPluginLoader loader{QStringLiteral(GLOSSBUTTON_DESIGNER_PLUGIN)};
    QDesignerCustomWidgetInterface* plugin = nullptr;
    QWidget form;
};

TEST_F(DesignerPlugin, DescribesTheButtonForTheWidgetBox)
{
    EXPECT_EQ(plugin->name(), QStringLiteral("controls::GlossButton"));
    EXPECT_EQ(plugin->group(), QStringLiteral("Sorivan Controls"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("glossbutton/gloss_button.h"));
    EXPECT_FALSE(plugin->isContainer());
    const QPixmap icon = plugin->icon().pixmap(22, 22);
    ASSERT_FALSE(icon.isNull());
    // The toolbox icon is a small gloss button: blue in its middle.
    const QColor middle = icon.toImage().pixelColor(11, 11);
    EXPECT_GT(middle.blue(), middle.red() + 40) << qPrintable(middle.name());

    // The widget box's entry names the same class, under the name new buttons start from.
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral(R"(<widget class="controls::GlossButton" name="glossButton">)")))
        << qPrintable(plugin->domXml());
}

TEST_F(DesignerPlugin, NewButtonIsSetUpAsOnAFormBeingDesigned)
{
    const auto button = place();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), button->objectName());
    EXPECT_EQ(button->Caption(), QStringLiteral("glossButton"));
    EXPECT_TRUE(button->Enabled());
    EXPECT_EQ(button->ColorButtonUp(), 0x00E99950u);
    EXPECT_EQ(button->ColorButtonDown(), 0x00E99950u);
    EXPECT_EQ(button->ColorButtonHover(), 0x00FFC090u);
    EXPECT_EQ(button->ColorBright(), 0x00FFEDB0u);
    // What a new button at design time has and stores: black highlight colours, style 0, no scheme.
    EXPECT_EQ(button->IconHighLiteColor(), 0u);
    EXPECT_EQ(button->CaptionHighLiteColor(), 0u);
    EXPECT_EQ(button->Style(), controls::StyleFramed);

    // The designer then gives it a unique name; the caption follows until it is set by hand.
    button->setObjectName(QStringLiteral("glossButton_2"));
    EXPECT_EQ(button->Caption(), QStringLiteral("glossButton_2"));
    button->setCaption(QStringLiteral("&OK"));
    button->setObjectName(QStringLiteral("okButton"));
    EXPECT_EQ(button->Caption(), QStringLiteral("&OK"));
}

TEST_F(DesignerPlugin, PlacedButtonLooksAsInTheRunningProgram)
{
    const auto designed = place();
    ASSERT_NE(designed, nullptr);
    controls::GlossButton running(&form);
    for (controls::GlossButton* b : {designed.get(), &running}) {
        b->setGeometry(10, 10, 121, 41);
        b->setStyle(controls::StyleCapsuleA);
        b->setCaption(QStringLiteral("Send"));
        b->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        b->setIconHighLiteColor(0);
        b->setCaptionHighLiteColor(0);
    }
    form.resize(200, 100);
    form.show();
    const QImage designedFace = designed->grab().toImage();
    const QImage runningFace = running.grab().toImage();
    EXPECT_EQ(designedFace, runningFace);
    // And it is a face, not an empty box: the gloss colour fills the middle.
    EXPECT_NE(designedFace.pixelColor(60, 10), designedFace.pixelColor(1, 1));
}

} // namespace
