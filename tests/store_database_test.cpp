// The utility's database: opening a file or refusing what is not one, and each part's migration
// steps taken once, in order, so that a newer utility opens an older database. The sales archive on
// SQLite and on a real PostgreSQL server: one entry per report however often it is read, an archive
// of the previous schema opening in this one, and the listing's filters.
#include "store/Database.h"
#include "store/SalesArchive.h"
#include "tests/support/ArchiveEntries.h"
#include "tests/support/ArchiveLocation.h"
#include "tests/support/NamedCase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

const QList<QStringList> firstVersion = {{"CREATE TABLE notes (id INTEGER PRIMARY KEY, text VARCHAR(20))"}};
const QList<QStringList> secondVersion = {firstVersion[0],
                                          {"ALTER TABLE notes ADD COLUMN kind INTEGER DEFAULT 7"}};

QStringList openError(const QString& where) {
    QString error;
    auto db = store::Database::open(where, &error);
    return {db ? QStringLiteral("opened") : QStringLiteral("refused"), error};
}

} // namespace

TEST(StoreDatabase, OlderDatabaseIsMigratedStepByStepAndNewerOneRefused) {
    QTemporaryDir dir;
    const QString file = store::defaultDatabase(dir.path());
    QString error;
    {
        auto db = store::Database::open(file, &error);
        ASSERT_TRUE(db) << error.toStdString();
        ASSERT_TRUE(db->migrate("notes", firstVersion, &error)) << error.toStdString();
        QSqlQuery(db->sql()).exec("INSERT INTO notes (text) VALUES ('kept')");
        EXPECT_EQ(db->version("notes"), 1);
        EXPECT_EQ(db->version("other"), 0);
    }
    {
        auto db = store::Database::open(file, &error);
        ASSERT_TRUE(db);
        // Running the first step again would fail (the table exists): only the second may run.
        ASSERT_TRUE(db->migrate("notes", secondVersion, &error)) << error.toStdString();
        QSqlQuery q(db->sql());
        ASSERT_TRUE(q.exec("SELECT text, kind FROM notes"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "kept");
        EXPECT_EQ(q.value(1).toInt(), 7);
        EXPECT_TRUE(db->migrate("notes", secondVersion, &error));
    }
    auto db = store::Database::open(file, &error);
    EXPECT_FALSE(db->migrate("notes", firstVersion, &error));
    EXPECT_TRUE(error.contains("newer version")) << error.toStdString();
}

TEST(StoreDatabase, FailedStepLeavesNothingBehind) {
    QTemporaryDir dir;
    QString error;
    auto db = store::Database::open(store::defaultDatabase(dir.path()), &error);
    ASSERT_TRUE(db);
    const QList<QStringList> broken = {{"CREATE TABLE half (x INTEGER)", "NOT SQL AT ALL"}};
    EXPECT_FALSE(db->migrate("broken", broken, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(db->version("broken"), 0);
    EXPECT_FALSE(QSqlQuery(db->sql()).exec("SELECT x FROM half"));
}

TEST(StoreDatabase, WhatIsNoDatabaseIsRefusedWithItsName) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.db");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    struct Case {
        QString where;
        QString says;
    };
    // A password in the address would show in the process list and in every message: refused,
    // and never repeated.
    for (const Case& c :
         {Case{junk, "junk.db"}, Case{dir.filePath("no/such/folder/x.db"), "no such folder"},
          Case{"postgresql://user@/", "is not a postgresql://"},
          Case{"postgresql://shop:s3cret@db.example/archive", "PGPASSWORD or ~/.pgpass"},
          Case{"postgresql://shop@db.example/archive?password=s3cret", "PGPASSWORD or ~/.pgpass"},
          Case{"postgresql://shop:s3cret@/", "postgresql://shop@/"},
          Case{"postgresql://shop@db.example/archive?sslmode=require;x", "not an option"}}) {
        const QStringList got = openError(c.where);
        EXPECT_EQ(got[0], "refused") << c.where.toStdString();
        EXPECT_TRUE(got[1].contains(c.says)) << got[1].toStdString();
        EXPECT_FALSE(got[1].contains("s3cret")) << got[1].toStdString();
    }
    // A reader makes nothing: a missing file is an error.
    QString error;
    EXPECT_FALSE(
        store::Database::open(dir.filePath("missing.db"), &error, store::Database::Access::ReadOnly));
    EXPECT_EQ(error, "no archive at " + dir.filePath("missing.db"));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.db")));
}

// A commit is on the disk before it returns: the Z close that follows may clear the scale's day,
// and a power cut then must not take the only copy with it.
TEST(StoreDatabase, CommitIsSyncedToTheDisk) {
    QTemporaryDir dir;
    QString error;
    auto db = store::Database::open(store::defaultDatabase(dir.path()), &error);
    ASSERT_TRUE(db) << error.toStdString();
    QSqlQuery q(db->sql());
    ASSERT_TRUE(q.exec("PRAGMA synchronous") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 3) << "EXTRA: the journal's deletion, which commits, is synced too";
    ASSERT_TRUE(q.exec("PRAGMA journal_mode") && q.next());
    EXPECT_EQ(q.value(0).toString(), "delete");
}

// A report whose every figure differs, so that a figure landing in another's column shows.
using testcases::PrintTo;

class SalesArchiveTest : public ::testing::TestWithParam<ArchiveEngine> {
protected:
    QTemporaryDir folder;
    QString where;
    QString error;
    const QDateTime monday{QDate(2026, 3, 2), QTime(18, 30)};

    void SetUp() override {
        ArchiveLocation location = archiveLocation(GetParam().postgres, folder);
        if (location.location.isEmpty())
            GTEST_SKIP() << location.skipReason.toStdString();
        where = location.location;
    }
    std::unique_ptr<store::SalesArchive> open() {
        auto archive = store::SalesArchive::open(where, &error);
        EXPECT_TRUE(archive) << error.toStdString();
        return archive;
    }
    std::vector<store::ArchiveEntry> list(store::SalesArchive& archive,
                                          const store::HistoryFilter& filter = {}) {
        auto entries = archive.entries(filter, &error);
        EXPECT_TRUE(entries) << error.toStdString();
        return entries ? *entries : std::vector<store::ArchiveEntry>{};
    }
};

// The ports of one scalectl run open a new database at the same moment, each on its own thread and
// connection: every one of them finds the tables made, whoever made them.
TEST_P(SalesArchiveTest, ManyOpenANewDatabaseAtOnce) {
    std::vector<std::thread> threads;
    std::atomic<int> opened{0};
    std::vector<QString> errors(8);
    for (size_t i = 0; i < errors.size(); ++i)
        threads.emplace_back([&, i] {
            if (store::SalesArchive::open(where, &errors[i]))
                ++opened;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(opened, 8) << errors[0].toStdString() << errors[7].toStdString();
}

TEST_P(SalesArchiveTest, SameReportReadAgainIsOneEntryWhileXAndZAreTwo) {
    auto archive = open();
    ASSERT_TRUE(archive);
    const store::ArchiveEntry x = distinctEntry("SCALE A", store::ReportKind::X, monday);
    const auto first = archive->store(x, &error);
    ASSERT_TRUE(first) << error.toStdString();
    store::ArchiveEntry again = x;
    again.readAt = again.readAt.addSecs(600);
    again.readAtLocal = again.readAtLocal.addSecs(600);
    EXPECT_EQ(archive->store(again, &error), first);
    store::ArchiveEntry z = x;
    z.kind = store::ReportKind::Z;
    z.closeAcknowledged = false;
    const auto zId = archive->store(z, &error);
    ASSERT_TRUE(zId);
    EXPECT_NE(*zId, *first);
    ASSERT_TRUE(archive->recordClose(*zId, true, &error)) << error.toStdString();
    store::ArchiveEntry changed = x; // one figure differs: another report of the same document
    changed.figures.clerks[3].discountTotal += 1;
    EXPECT_NE(archive->store(changed, &error), first);

    const auto entries = list(*archive);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].readAt, x.readAt) << "the first read time stays";
    EXPECT_EQ(entries[0].reads, 2);
    EXPECT_EQ(entries[0].figures, x.figures);
    EXPECT_EQ(entries[0].closeAcknowledged, std::nullopt);
    EXPECT_EQ(entries[1].kind, store::ReportKind::Z);
    EXPECT_EQ(entries[1].closeAcknowledged, std::optional<bool>(true));
    EXPECT_EQ(entries[2].figures, changed.figures);
}

std::string sha256(const QStringList& step) {
    return QCryptographicHash::hash(step.join('\n').toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// A released step is never edited: each one's text is pinned here as it went out. A change to the
// archive is a new step.
TEST(SalesArchiveSteps, ReleasedStepsAreNeverEdited) {
    const char* const table[2] = {"b62a13b074f626d5d15a4b8cd68002989502ab9280bd1738c70056bfcdf3c400",
                                  "f6b698cde05af2fc7d95160ce1a79a8be8b6f2c4e207cde76ce81ffa2829f813"};
    for (bool postgres : {false, true}) {
        const QList<QStringList> steps = store::SalesArchive::migrationSteps(postgres);
        ASSERT_GE(steps.size(), 3);
        EXPECT_EQ(sha256(steps[0]), table[postgres]) << steps[0].join('\n').toStdString();
        EXPECT_EQ(sha256(steps[1]), "020bd0076ca2a984e447e2f8ea63ce26263a0b3aa22feee978a5bfc5536ab95d");
    }
}

// The indexes of the archive's table that its steps made.
QString archiveIndexes(store::Database& db) {
    QSqlQuery q(db.sql());
    q.exec(db.isPostgres() ? "SELECT indexname FROM pg_indexes WHERE tablename = 'sales_reports' "
                             "AND indexname LIKE 'sales_reports_by_%' ORDER BY indexname"
                           : "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                             "'sales_reports' AND sql IS NOT NULL ORDER BY name");
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names.join(',');
}

// An archive as each released version left it, with an entry as that version wrote it, opens in
// this version: the entry kept, every step taken, the index in time order there, and the same
// report from a second scale of the model (another port, another PC) a second entry.
TEST_P(SalesArchiveTest, ArchiveOfEveryReleasedVersionOpensWithItsEntries) {
    for (int release : {1, 2}) {
        SCOPED_TRACE(release);
        const QString at = GetParam().postgres ? archiveLocation(true, folder).location
                                               : folder.filePath(QStringLiteral("release%1.db").arg(release));
        const store::ArchiveEntry kept = distinctEntry("OLD SCALE", store::ReportKind::Z, monday);
        {
            auto db = store::Database::open(at, &error);
            ASSERT_TRUE(db) << error.toStdString();
            ASSERT_TRUE(db->migrate("sales_archive", releasedSteps(db->isPostgres(), release), &error))
                << error.toStdString();
            ASSERT_TRUE(insertAsReleased(*db, kept)) << db->lastError().toStdString();
        }
        auto archive = store::SalesArchive::open(at, &error);
        ASSERT_TRUE(archive) << error.toStdString();
        EXPECT_EQ(archive->database().version("sales_archive"),
                  store::SalesArchive::migrationSteps(archive->database().isPostgres()).size());
        EXPECT_EQ(archiveIndexes(archive->database()), "sales_reports_by_day,sales_reports_by_time");
        store::ArchiveEntry otherPort = kept;
        otherPort.port = "COM4";
        store::ArchiveEntry otherPc = kept;
        otherPc.pc = "SHOP 2/till";
        ASSERT_TRUE(archive->store(otherPort, &error)) << error.toStdString();
        ASSERT_TRUE(archive->store(otherPc, &error)) << error.toStdString();
        const auto entries = list(*archive);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].figures, kept.figures);
        EXPECT_EQ(entries[0].identity, "OLD SCALE");
        EXPECT_EQ(entries[0].pc, "");
        EXPECT_EQ(entries[0].reads, 1);
        EXPECT_EQ(entries[0].id, 1);
        // A new entry is numbered after the kept one.
        EXPECT_GT(entries[1].id, entries[0].id);
    }
}

// Two scales of one model on a day without sales send the same figures: a chain's PCs all name
// their first port COM1, so the port and the PC both tell them apart; the same scale read again
// stays one entry.
TEST_P(SalesArchiveTest, SameReportFromAnotherPortOrPcIsAnotherEntry) {
    auto archive = open();
    ASSERT_TRUE(archive);
    store::ArchiveEntry first = distinctEntry("SCALE 15KG", store::ReportKind::Z, monday);
    first.figures = {};
    first.pc = store::pcName("SHOP 1");
    store::ArchiveEntry secondPort = first;
    secondPort.port = "COM4";
    store::ArchiveEntry secondShop = first;
    secondShop.pc = store::pcName("SHOP 2");
    std::set<int64_t> ids;
    for (const auto* entry : {&first, &secondPort, &secondShop, &first}) {
        const auto id = archive->store(*entry, &error);
        ASSERT_TRUE(id) << error.toStdString();
        ids.insert(*id);
    }
    EXPECT_EQ(ids.size(), 3u);
    QStringList got;
    for (const auto& e : list(*archive))
        got << e.port + ' ' + e.pc.section('/', 0, 0) + ' ' + QString::number(e.reads);
    EXPECT_EQ(got.join(',').toStdString(), "COM3 SHOP 1 2,COM4 SHOP 1 1,COM3 SHOP 2 1");
    EXPECT_EQ(store::pcName(""), QSysInfo::machineHostName());
}

TEST_P(SalesArchiveTest, ListingTakesOneScaleAndTheShopsDaysOldestFirst) {
    auto archive = open();
    ASSERT_TRUE(archive);
    // Stored out of order; the days are the shop's local days.
    const QDateTime tuesdayEarly(QDate(2026, 3, 3), QTime(0, 30));
    int document = 0;
    for (const auto& [identity, at] : {std::pair{"VÁHA Č", monday.addDays(2)}, std::pair{"A", tuesdayEarly},
                                       std::pair{"A", monday}, std::pair{"A", monday.addDays(-1)}}) {
        store::ArchiveEntry entry = distinctEntry(identity, store::ReportKind::Z, at);
        entry.figures.document = ++document;
        ASSERT_TRUE(archive->store(entry, &error));
    }
    auto days = [&](const store::HistoryFilter& filter) {
        QStringList got;
        for (const auto& e : list(*archive, filter))
            got << e.identity + e.readAtLocal.toString(" ddd");
        return got.join(',').toStdString();
    };
    EXPECT_EQ(days({}), "A Sun,A Mon,A Tue,VÁHA Č Wed");
    EXPECT_EQ(days({"A", {}, {}}), "A Sun,A Mon,A Tue");
    EXPECT_EQ(days({{}, QDate(2026, 3, 2), QDate(2026, 3, 3)}), "A Mon,A Tue");
    EXPECT_EQ(days({{}, QDate(2026, 3, 3), {}}), "A Tue,VÁHA Č Wed");
    EXPECT_EQ(days({"VÁHA Č", {}, {}}), "VÁHA Č Wed");
    EXPECT_EQ(days({"C", {}, {}}), "");
    // Inside a caller's transaction the listing leaves it to the caller to end.
    ASSERT_TRUE(archive->database().sql().transaction());
    EXPECT_EQ(days({"A", {}, {}}), "A Sun,A Mon,A Tue");
    EXPECT_EQ(archive->database().inServerTransaction(), GetParam().postgres);
    EXPECT_TRUE(archive->database().sql().rollback());
    // On SQLite the listing reads through SQLite's own API (Qt's driver shares the library); on
    // PostgreSQL through Qt SQL: the same answers either way.
    EXPECT_EQ(archive->database().sqliteHandle() != nullptr, !GetParam().postgres);
}

// A reader needs no right to write: a role that may only read lists the archive, its connection
// runs no statement that changes anything, and an archive it cannot bring up to date says so.
TEST_P(SalesArchiveTest, ReaderThatMayNotWriteListsTheArchive) {
    {
        auto archive = open();
        ASSERT_TRUE(archive);
        ASSERT_TRUE(archive->store(distinctEntry("SCALE A", store::ReportKind::Z, monday), &error));
    }
    QString reader = where;
    std::unique_ptr<store::Database> admin = store::Database::open(where, &error);
    ASSERT_TRUE(admin) << error.toStdString();
    if (GetParam().postgres) {
        QUrl url(where);
        const QString role =
            QStringLiteral("reader_%1_%2").arg(QCoreApplication::applicationPid()).arg(url.path().mid(1));
        QSqlQuery q(admin->sql());
        ASSERT_TRUE(q.exec("CREATE ROLE " + role + " LOGIN")) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
        ASSERT_TRUE(q.exec("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + role));
        url.setUserName(role);
        reader = url.toString();
    } else {
        // The file itself cannot be written (a copy on read-only media; root ignores the mode).
        QFile::setPermissions(where, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }
    auto archive = store::SalesArchive::open(reader, &error, store::Database::Access::ReadOnly);
    ASSERT_TRUE(archive) << error.toStdString();
    const auto entries = list(*archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].identity, "SCALE A");
    if (GetParam().postgres) {
        // The same role as a writer is refused: the listing above did not pass by a right it has.
        auto writer = store::SalesArchive::open(reader, &error);
        EXPECT_TRUE(!writer ||
                    !writer->store(distinctEntry("SCALE B", store::ReportKind::X, monday), &error));
        EXPECT_TRUE(error.contains("permission denied")) << error.toStdString();
        // An archive a release behind needs a writer: the reader says so instead of failing later.
        QSqlQuery(admin->sql()).exec("UPDATE schema_versions SET version = 2 WHERE part = 'sales_archive'");
        error.clear();
        EXPECT_FALSE(store::SalesArchive::open(reader, &error, store::Database::Access::ReadOnly));
        EXPECT_TRUE(error.startsWith(reader + ": ")) << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SalesArchiveTest, ::testing::Values(kSqlite, kPostgres),
                         testcases::caseName);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
