// The player's settings file where it is something else than a regular
// file: never opened, never replaced, and the settings still hold for the
// run. A regular file, or a link to one, keeps them between runs as ever.
#include "ui/toolkit/user_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace ravo;

namespace {

// A FIFO opened for reading waits for a writer for ever: the test ends with
// a word instead of running into its time limit.
void heldUp(int)
{
    const char words[] = "FAIL: the settings file was opened and held the program\n";
    (void)!::write(STDERR_FILENO, words, sizeof words - 1);
    ::_exit(1);
}

struct Watchdog {
    Watchdog()
    {
        std::signal(SIGALRM, heldUp);
        ::alarm(10);
    }
    ~Watchdog() { ::alarm(0); }
};

QByteArray bytes(const QString& path) { return QFile::encodeName(path); }

// The kind of what lies at `path`, the link itself for a link; 0 for nothing.
mode_t kindAt(const QString& path)
{
    struct stat info {};
    return ::lstat(bytes(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

mode_t kindBehind(const QString& path)
{
    struct stat info {};
    return ::stat(bytes(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

}  // namespace

class UserSettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QTemporaryDir elsewhere;

    QString conf() const { return config.filePath("ravo/ravo.conf"); }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        QVERIFY(elsewhere.isValid());
        qputenv("XDG_CONFIG_HOME", bytes(config.path()));
    }
    void init()
    {
        QDir(config.filePath("ravo")).removeRecursively();
        QVERIFY(QDir(config.path()).mkdir("ravo"));
    }

    void aRegularFileKeepsTheSettingsBetweenRuns()
    {
        userSettings().setValue("test/regular", true);
        QCOMPARE(kindAt(conf()), mode_t(S_IFREG));
        QVERIFY(userSettings().value("test/regular", false).toBool());
        // The very file, and format, the game has always used.
        QVERIFY(QSettings(QSettings::NativeFormat, QSettings::UserScope, "ravo", "ravo").value("test/regular").toBool());
    }

    void aLinkToARegularFileIsWrittenThroughAndStaysALink()
    {
        const QString target = elsewhere.filePath("kept.conf");
        QFile::remove(target);
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[test]\nlinked=false\n");
        }
        QVERIFY(QFile::link(target, conf()));
        QCOMPARE(userSettings().value("test/linked", true).toBool(), false);
        userSettings().setValue("test/linked", true);
        QCOMPARE(kindAt(conf()), mode_t(S_IFLNK));
        QCOMPARE(QFile::symLinkTarget(conf()), target);
        QVERIFY(QSettings(target, QSettings::IniFormat).value("test/linked").toBool());
    }

    void aFileInTheWayIsNeverOpenedNorReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        for (const char* kind : {"fifo", "link to a fifo", "link to a device node", "link to nothing", "fifo lock"})
            QTest::newRow(kind) << kind << QString("test/%1").arg(QString(kind).replace(' ', '_'));
    }
    void aFileInTheWayIsNeverOpenedNorReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        const QString node = elsewhere.filePath("node");
        const QString pipe = elsewhere.filePath("pipe");
        const QString missing = elsewhere.filePath("missing.conf");
        QFile::remove(node);
        QFile::remove(pipe);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(bytes(conf()).constData(), 0644), 0);
        } else if (kind == "link to a fifo") {
            QCOMPARE(::mkfifo(bytes(pipe).constData(), 0644), 0);
            QVERIFY(QFile::link(pipe, conf()));
        } else if (kind == "link to a device node") {
            // A node of the test's own, as /dev/null is: never a real one.
            if (::mknod(bytes(node).constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
                QSKIP("this machine does not allow making a device node");
            QVERIFY(QFile::link(node, conf()));
        } else if (kind == "link to nothing") {
            QVERIFY(QFile::link(missing, conf()));
        } else {
            QFile file(conf());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(::mkfifo(bytes(conf() + ".lock").constData(), 0644), 0);
        }
        const mode_t before = kindAt(conf());
        const mode_t behind = kindBehind(conf());
        {
            Watchdog watchdog;
            QCOMPARE(userSettings().value(key, false).toBool(), false);  // the default
            userSettings().setValue(key, true);
            QCOMPARE(userSettings().value(key, false).toBool(), true);  // held for the run
        }
        QCOMPARE(kindAt(conf()), before);
        QCOMPARE(kindBehind(conf()), behind);
        if (kind == "link to a device node") QCOMPARE(kindAt(node), mode_t(S_IFCHR));
        if (kind == "link to a fifo") QCOMPARE(kindAt(pipe), mode_t(S_IFIFO));
        if (kind == "link to nothing") QVERIFY(!QFile::exists(missing));
        if (kind == "fifo lock") QCOMPARE(kindAt(conf() + ".lock"), mode_t(S_IFIFO));
    }

    // Without a home the toolkit would take the root folder for one; for a
    // home that is not UTF-8, a folder of another name.
    void withoutAUsableHomeTheSettingsStayInTheRun_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::newRow("no home") << QByteArray();
        QTest::newRow("a home that is not UTF-8") << QByteArray("/srv/\xff\xfe-home");
    }
    void withoutAUsableHomeTheSettingsStayInTheRun()
    {
        QFETCH(QByteArray, home);
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        if (home.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        const QString file = userSettings().fileName();
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", configHome);
        QVERIFY2(file.isEmpty() || file.startsWith(QDir::tempPath() + "/"), qPrintable(file));
    }
};

QTEST_MAIN(UserSettingsTest)
#include "user_settings_test.moc"
