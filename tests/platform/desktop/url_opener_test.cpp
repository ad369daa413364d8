// The system's opener as the program uses it: xdg-open, found on PATH, told the address as one argument;
// its failure (no browser) reaches the caller. A stand-in xdg-open records what it was given.
#include "platform/desktop/url_opener.h"

#include "tests/support/wait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class UrlOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$OPENED\"\nexit \"$STATUS\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("OPENED", opened.toLocal8Bit());
        qputenv("PATH", bin.path().toLocal8Bit() + ":/usr/bin:/bin");
    }
    void TearDown() override { qputenv("PATH", m_path); }

    // What the stand-in was given: the argument count, then each argument.
    QStringList given() const
    {
        QFile file(opened);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir bin;
    const QString opened = bin.filePath(QStringLiteral("opened.txt"));

private:
    QByteArray m_path = qgetenv("PATH");
};

TEST_F(UrlOpener, HandsTheAddressToXdgOpenAndReportsWhenNoBrowserStarts)
{
    const QString address = QStringLiteral("http://127.0.0.1:9/ad/landing.asp?ad=SORIVAN01&x=a b;$(id)");
    const struct {
        const char* status;
        bool fails;
    } cases[] = {{"0", false}, {"3", true}, {"4", true}};
    for (const auto& c : cases) {
        QFile::remove(opened);
        qputenv("STATUS", c.status);
        int failures = 0;
        EXPECT_TRUE(platform::openInSystemBrowser(QUrl(address), [&] { ++failures; })) << c.status;
        ASSERT_TRUE(testing_support::waitUntil([&] { return given().size() == 2; }, 20000)) << c.status;
        EXPECT_EQ(given(), (QStringList{QStringLiteral("1"), QUrl(address).toString(QUrl::FullyEncoded)}));
        testing_support::waitUntil([&] { return failures > 0; }, c.fails ? 20000 : 500);
        EXPECT_EQ(failures, c.fails ? 1 : 0) << c.status;
    }
    testing_support::pause(100); // the finished opener deletes itself from the event loop
}

TEST_F(UrlOpener, OnlyWebAddressesAreHandedOver)
{
    qputenv("STATUS", "0");
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", ""}) {
        int failures = 0;
        EXPECT_FALSE(platform::openInSystemBrowser(QUrl(QString::fromLatin1(address)), [&] { ++failures; })) << address;
        EXPECT_EQ(failures, 1) << address;
    }
    testing_support::pause(200);
    EXPECT_FALSE(QFile::exists(opened));
}

} // namespace
