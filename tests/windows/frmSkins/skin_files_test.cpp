// Names from skin files and the aircraft table become one file inside their folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "windows/frmSkins/SkinFiles.h"

TEST(SkinFiles, NamesNeverLeaveTheirFolder) {
    const QString folder = "/data/Aircraft Images";
    const struct {
        QString name;
        QString file;
    } cases[] = {
        {"Winter", "Winter.jpg"},
        {"Ju-87 B/2", "Ju-87 B_2.jpg"},
        {"../../etc/passwd", ".._.._etc_passwd.jpg"},
        {"..\\..\\Evil", ".._.._Evil.jpg"},
        {"..", "...jpg"},
        {"", ".jpg"},
    };
    for (const auto& c : cases) {
        // Both "/" and "\" become "_", so "../../etc/passwd" gives ".._.._etc_passwd.jpg"; ".."
        // and "" just get the extension, and each file stays directly in the folder.
        const QFileInfo path(FileInFolder(folder, c.name, ".jpg"));
        EXPECT_EQ(path.fileName(), c.file) << c.name.toStdString();
        EXPECT_EQ(path.absolutePath(), folder) << c.name.toStdString();
    }
    // ClearedPhotoPath adds "-bak.jpg" and InfoFilePath adds ".ini", after the same "/"
    // replacement.
    EXPECT_EQ(ClearedPhotoPath(folder, "a/b"), folder + "/a_b-bak.jpg");
    EXPECT_EQ(InfoFilePath(folder, "Fw-190A-4/U3"), folder + "/Fw-190A-4_U3.ini");
}

TEST(SkinFiles, SkinEntriesKeepFileOrderAndDropVoid) {
    SkinRecord row;
    row.FolderPath = "/nowhere/Bf109";
    row.Files = {"default", "/nowhere/Bf109/a.b.bmp", "/nowhere/Bf109/Void.bmp",
                 "/nowhere/Bf109/void.bmp"};
    QStringList names;
    for (const SkinEntry& entry : SkinEntries(row)) names << entry.Name;
    // "default" is kept as written, and paths shrink to the name without the last extension
    // ("a.b.bmp" gives "a.b"); "Void.bmp" is dropped but "void.bmp" stays.
    EXPECT_EQ(names, (QStringList{"default", "a.b", "void"}));
}
