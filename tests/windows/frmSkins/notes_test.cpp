// The three notes of a skin in the aircraft's skin information file.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "SkinsFixture.h"
#include "WriteAccessKit.h"
#include "services/IniFiles.h"
#include "services/reference/PaintSchemes.h"

TEST_F(SkinsTest, UpdateWritesTheNotesIntoTheAircraftsFile) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    Type("Hans", "Germany", "");
    Click(4);
    const QString ini = Images("Bf-109 G-2.ini");
    EXPECT_EQ(ReadIni(ini, "Winter", "Skinner", "?"), "Hans");
    EXPECT_EQ(ReadIni(ini, "Winter", "Country", "?"), "Germany");
    EXPECT_EQ(ReadIni(ini, "Winter", "Comments", "?"), "Empty");
}

TEST_F(SkinsTest, TypingAloneWritesNothingAndTheNextSkinShowsItsOwnNotes) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    WritePicture(Images("JG52.jpg"), Qt::red);
    const QString ini = Images("Bf-109 G-2.ini");
    WriteIni(ini, "Winter", "Skinner", "Hans");
    WriteIni(ini, "Winter", "Country", "Germany");
    WriteIni(ini, "Winter", "Comments", "Snow");
    WriteIni(ini, "JG52", "Skinner", "Erich");  // no Country, no Comments
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    EXPECT_EQ(Notes(), (QStringList{"Hans", "Germany", "Snow"}));
    Type("typed", "", "");

    ChooseSkin("JG52");
    EXPECT_EQ(Notes(), (QStringList{"Erich", "", ""}));
    EXPECT_EQ(ReadIni(ini, "Winter", "Skinner", "?"), "Hans");
    // The refresh writes what it shows: missing keys become "Empty".
    EXPECT_EQ(ReadIni(ini, "JG52", "Country", "?"), "Empty");
    EXPECT_EQ(ReadIni(ini, "JG52", "Comments", "?"), "Empty");
}

TEST_F(SkinsTest, AircraftWithTheSameSkinNameKeepSeparateNotes) {
    WritePicture(Images("JG52.jpg"), Qt::red);
    Open("Bf-109G-2");
    ChooseSkin("JG52");
    Type("Erich", "Germany", "");
    Click(4);
    ChoosePlane("Spitfire Mk.Vb");
    ChooseSkin("JG52");
    EXPECT_EQ(Notes(), (QStringList{"", "", ""}));
    Type("Captured", "UK", "");
    Click(4);
    EXPECT_EQ(ReadIni(Images("Bf-109 G-2.ini"), "JG52", "Skinner", "?"), "Erich");
    EXPECT_EQ(ReadIni(Images("Spitfire Mk.Vb.ini"), "JG52", "Skinner", "?"), "Captured");
}

TEST_F(SkinsTest, CommentLinesStayOneLineInTheFileAndComeBack) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    Type("Hans", "Germany", "Winter 1942\nII./JG 52");
    Click(4);
    const QString file = QString::fromLatin1(ReadBytes(Images("Bf-109 G-2.ini")));
    EXPECT_TRUE(file.contains("Comments=Winter 1942\\nII./JG 52\r\n")) << file.toStdString();

    Open("Bf-109G-2");
    ChooseSkin("Winter");
    EXPECT_EQ(Notes()[2], "Winter 1942\nII./JG 52");
}

// What the user types comes back as typed: Cyrillic (the file is UTF-8), a typed "\n",
// a path with backslashes. An older file in Windows-1252 still reads.
TEST_F(SkinsTest, NotesKeepEveryTypedCharacter) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    const QString skinner = QString::fromUtf8("\u0410\u043b\u0435\u043a\u0441\u0435\u0439");
    const QString comments = "C:\\Skins\\new\\winter.bmp, \\n means newline\nline two \\";
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    Type(skinner, QString::fromUtf8("\u0421\u0421\u0421\u0420"), comments);
    Click(4);
    const QByteArray bytes = ReadBytes(Images("Bf-109 G-2.ini"));
    EXPECT_TRUE(bytes.contains(("Skinner=" + skinner + "\r\n").toUtf8())) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(
        "Comments=C:\\\\Skins\\\\new\\\\winter.bmp, \\\\n means newline\\nline two \\\\\r\n"))
        << bytes.toStdString();

    Open("Bf-109G-2");
    ChooseSkin("Winter");
    EXPECT_EQ(Notes(),
              (QStringList{skinner, QString::fromUtf8("\u0421\u0421\u0421\u0420"), comments}));

    // Written by an older version: Windows-1252, a lone backslash.
    QFile old(Images("Bf-109 G-2.ini"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Winter]\r\nSkinner=J\xfcrgen\r\nCountry=Germany\r\nComments=C:\\Skins\r\n");
    old.close();
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    EXPECT_EQ(Notes(), (QStringList{QString::fromUtf8("J\u00fcrgen"), "Germany", "C:\\Skins"}));
}

TEST_F(SkinsTest, NamesWithSeparatorsStayInsideAircraftImages) {
    // A display name with "/" and a skin file name with "\" (a plain character on Linux).
    const QString oddSkin = SkinFolder("Ju87/..\\..\\Evil.bmp");
    WritePicture(oddSkin, Qt::gray);
    LoadPlaneSkins(ctx.tables, ctx.GamePath, env.log, env.prompts, env.settings);
    const QString located = env.Path("photos/stuka.jpg");
    WritePicture(located, Qt::red);
    Open("Ju-87B2");
    for (const QString& skin : {QString("Stuka"), QString("..\\..\\Evil")}) {
        ChooseSkin(skin);
        Locate(located);
        Click(0);
        Type("Someone", "", "");
        Click(4);
    }
    QStringList inside = QDir(ctx.AircraftImagesPath).entryList(QDir::Files | QDir::Hidden);
    inside.sort();
    EXPECT_EQ(inside, (QStringList{".._.._Evil.jpg", "Ju-87 B_2.ini", "Stuka.jpg"}));
    EXPECT_EQ(ReadIni(Images("Ju-87 B_2.ini"), "..\\..\\Evil", "Skinner", "?"), "Someone");
    EXPECT_FALSE(QFile::exists(env.Path("Evil.jpg")));
}

// "Empty" is how the file stores a blank note; the boxes show it as a placeholder, so what
// the user types after a Link is the note itself (it used to be "EmptyIvan Petrov").
TEST_F(SkinsTest, ABlankNoteIsAPlaceholderAndTypingStoresOnlyWhatWasTyped) {
    const QString located = env.Path("photos/me109.jpg");
    WritePicture(located, Qt::red);
    Open("Bf-109G-2");
    ChooseSkin("JG52");
    Locate(located);
    Click(0);  // Link: the refresh writes the blank notes as "Empty" and reads them back
    const QString ini = Images("Bf-109 G-2.ini");
    ASSERT_EQ(ReadIni(ini, "JG52", "Skinner", "?"), "Empty");
    EXPECT_EQ(Notes(), (QStringList{"", "", ""}));
    auto* skinner = Find<QLineEdit>("txt_0");
    EXPECT_EQ(skinner->placeholderText(), "Empty");
    EXPECT_EQ(Find<QPlainTextEdit>("txt_2")->placeholderText(), "Empty");
    skinner->setFocus();
    skinner->end(false);
    const QString name = QString::fromUtf8("Иван Петров");
    skinner->insert(name);  // typed at the caret
    Click(4);
    EXPECT_EQ(ReadIni(ini, "JG52", "Skinner", "?"), name);
    EXPECT_EQ(Notes()[0], name);
}

// A note longer than the profile functions read (255 characters) is kept whole: read back
// cut, it used to be written cut at the next refresh.
TEST_F(SkinsTest, ALongNoteIsKeptWhole) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    const QString ini = Images("Bf-109 G-2.ini");
    const QString comment = QString("w").repeated(400) + "\\n" + QString("x").repeated(100);
    WriteIni(ini, "Winter", "Comments", comment);
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    EXPECT_EQ(Notes()[2], QString("w").repeated(400) + "\n" + QString("x").repeated(100));
    Click(4);
    EXPECT_EQ(ReadIni(ini, "Winter", "Comments", "?", 100000), comment);
    // And so is a long name typed in a line box.
    Type(QString("s").repeated(40000), "", "");
    Click(4);
    EXPECT_EQ(ReadIni(ini, "Winter", "Skinner", "?", 100000).size(), 40000);
    EXPECT_EQ(Notes()[0].size(), 40000);
}

// A notes file that is a link out of "Aircraft Images" is never written through: choosing
// a skin says why once, however often the refresh tries, and "Update" says it each time.
TEST_F(SkinsTest, NotesThroughALinkOutOfAircraftImagesAreRefusedWithTheReason) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    WritePicture(Images("JG52.jpg"), Qt::red);
    const QByteArray theirs = "[other]\nkey=caf\xe9\n";
    const QString outside = env.WriteFile("elsewhere/notes.ini", theirs);
    const QString ini = Images("Bf-109 G-2.ini");
    ASSERT_TRUE(QFile::link(outside, ini));
    Open("Bf-109G-2");
    ChooseSkin("Winter");
    ChooseSkin("JG52");
    Type("Erich", "", "");
    Click(4);
    const QString told = "The skin notes are not saved.";
    const QString why = ini + " is a link to " + outside + ", outside the folder " +
                        ctx.AircraftImagesPath + ".\n" + told;
    EXPECT_EQ(env.prompts.Texts(), QStringList({why, why}));
    EXPECT_EQ(ReadBytes(outside), theirs);
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
}

// A notes file this user may not write is left byte for byte, although its folder would
// let a write replace it: the refresh, which writes unasked, says why once, and "Update"
// says it each time.
TEST_F(SkinsTest, AProtectedNotesFileIsLeftAsItIsAndUpdateSaysWhy) {
    WritePicture(Images("Winter.jpg"), Qt::blue);
    WritePicture(Images("JG52.jpg"), Qt::red);
    // Keys missing and line ends the writer would change: any write shows in the bytes.
    const QByteArray theirs = "[Winter]\nSkinner=Hans\n";
    for (const Protection& p : kProtections) {
        SCOPED_TRACE(p.what);
        env.prompts.Clear();
        const QString ini = Images("Bf-109 G-2.ini");
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(theirs) == theirs.size());
        file.close();
        DeniedWrites denied;
        ASSERT_TRUE(Protect(ini, p, denied));
        Open("Bf-109G-2");
        ChooseSkin("Winter");
        EXPECT_EQ(Notes(), (QStringList{"Hans", "", ""}));
        ChooseSkin("JG52");
        ChooseSkin("Winter");
        Type("Erich", "", "");
        Click(4);
        const QString why =
            ini + " may not be written (" + p.reason + ").\nThe skin notes are not saved.";
        EXPECT_EQ(env.prompts.Texts(), QStringList({why, why}));
        EXPECT_EQ(ReadBytes(ini), theirs);
        window.reset();
        Unprotect(ini);
        QFile::remove(ini);
    }
}
