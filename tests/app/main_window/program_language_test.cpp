// The buttons Qt puts in the program's message boxes speak the program's language, Korean, whatever
// the locale the program was started in (CTest runs this under more than one).
#include "app/main_window/program_language.h"
#include "platform/desktop/message_box.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QStringList shownButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QPushButton* button : box.findChildren<QPushButton*>())
        if (button->isVisible())
            texts << button->text();
    texts.sort();
    return texts;
}

QPushButton* shownButton(const QMessageBox& box, const QString& text)
{
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == text)
            return button;
    return nullptr;
}

TEST(ProgramLanguage, AMessageBoxShowsItsButtonsInKorean)
{
    app::useProgramLanguage();
    QStringList buttons, afterDetails;
    bool closed = false;
    // The real box is modal: it is read and clicked from the event loop it runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowExposed(box))
            return;
        buttons = shownButtonTexts(*box);
        if (QPushButton* details = shownButton(*box, QStringLiteral("자세한 정보 표시...")))
            QTest::mouseClick(details, Qt::LeftButton);
        afterDetails = shownButtonTexts(*box);
        if (QPushButton* ok = shownButton(*box, QStringLiteral("확인"))) {
            QTest::mouseClick(ok, Qt::LeftButton);
            closed = true;
        }
        box->done(0); // never left open when the texts are wrong
    });
    platform::showMessageBox({nullptr, QStringLiteral("파롬 일촌 맺기 프로그램"), QStringLiteral("모두 신청했어요!"),
                              platform::MessageIcon::Information, QStringLiteral("53550001")});

    EXPECT_EQ(buttons, (QStringList{QStringLiteral("자세한 정보 표시..."), QStringLiteral("확인")}));
    EXPECT_EQ(afterDetails, (QStringList{QStringLiteral("자세한 정보 숨기기..."), QStringLiteral("확인")}));
    EXPECT_TRUE(closed);
}

} // namespace
