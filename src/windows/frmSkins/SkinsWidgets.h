#pragma once
// The controls of the skin manager frmSkins and their layout. The window owns them (Qt
// parent); every control carries its fixed name as objectName, control arrays as
// "<name>_<index>" (cmd_0 ... cmd_5, txt_0 ... txt_2).
#include <array>

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

struct SkinsWidgets {
    QGroupBox* fraSkins = nullptr;
    QComboBox* cboPlanes = nullptr;
    QComboBox* cboSkins = nullptr;
    QLabel* imgSkin = nullptr;
    QGroupBox* fraImage = nullptr;
    QLabel* imgPic = nullptr;
    QGroupBox* fraImgOpt = nullptr;
    QLabel* lblLink = nullptr;
    QLabel* lblLocate = nullptr;
    QGroupBox* fraInfo = nullptr;
    QLineEdit* txtSkinner = nullptr;        // txt_0
    QLineEdit* txtCountry = nullptr;        // txt_1
    QPlainTextEdit* txtComments = nullptr;  // txt_2
    QGroupBox* fraClear = nullptr;
    QLabel* lblClear = nullptr;
    // 0 Link, 1 Locate, 2 Exit, 3 Clear, 4 Update, 5 Help.
    std::array<QPushButton*, 6> cmd{};
};

SkinsWidgets BuildSkinsWidgets(QDialog& window);
