/*
 * Builds the skin manager's controls into a window and hands back pointers to them in a
 * SkinsWidgets. Small helpers each make one kind of control with its objectName and tooltip.
 * BuildSkinsWidgets places them in frames and lays out a grid: the aircraft and skin lists on the
 * left, the photo, image options, information and clear frames stacked on the right, and Help and
 * Exit along the bottom. Frames are parented to the window directly, and the other controls get
 * their parent when their layout is installed. Only layout is done here; frmSkins connects the
 * buttons by their index in cmd.
 */
#include "windows/frmSkins/SkinsWidgets.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "windows/frmSkins/SkinFiles.h"

namespace {
// Parented to the window at once, so the frame is owned even before any layout holds it.
QGroupBox* Frame(QDialog& window, const char* name, const char* caption) {
    auto* frame = new QGroupBox(caption, &window);
    frame->setObjectName(name);
    return frame;
}

// A fixed-pitch font, with a minimum width of 28 characters, so the list's width comes from that
// count and not from its longest item.
QComboBox* ListCombo(const char* name, const char* tip) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setToolTip(tip);
    QFont font("Courier New", 9);
    font.setStyleHint(QFont::TypeWriter);
    combo->setFont(font);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(28);
    return combo;
}

// With scaled contents any pixmap is stretched to the fixed size, so the control stays 320x320 or
// 400x260 whatever the picture's size, and the aspect ratio is not kept.
QLabel* Picture(const char* name, const char* tip, QSize size) {
    auto* image = new QLabel;
    image->setObjectName(name);
    image->setToolTip(tip);
    image->setFrameShape(QFrame::Panel);
    image->setFrameShadow(QFrame::Sunken);
    image->setScaledContents(true);
    image->setFixedSize(size);
    // A reason shown in place of a picture stays whole.
    image->setWordWrap(true);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

// Named "cmd_<index>" after the header's array naming; an empty tip leaves the button without a
// tooltip, as for Help. No button becomes the dialog's default on focus.
QPushButton* Button(int index, const char* caption, const char* tip) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString("cmd_%1").arg(index));
    if (*tip) button->setToolTip(tip);
    button->setAutoDefault(false);
    button->setFixedWidth(80);
    return button;
}

QLabel* Caption(const char* name, const char* text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

// A button with its explaining label beside it.
QHBoxLayout* Row(QPushButton* button, QLabel* label) {
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(label, 1);
    return row;
}
}  // namespace

SkinsWidgets BuildSkinsWidgets(QDialog& window) {
    SkinsWidgets w;
    // The index of each button must match the header's list, since frmSkins connects cmd[0] to
    // Link, cmd[3] to Clear, and so on.
    w.cmd[0] = Button(0, "Link", "Click here to link the image to the skin ");
    w.cmd[1] = Button(1, "Locate", "Locate an image to link to the skin");
    w.cmd[2] = Button(2, "Exit", "Exit the skin manager");
    w.cmd[3] = Button(3, "Clear", "Click here to clear the link ");
    w.cmd[4] = Button(4, "Update", "Click here to save the information");
    w.cmd[5] = Button(5, "Help", "");

    w.fraSkins = Frame(window, "fraSkins", "Aircraft Skins");
    w.cboPlanes = ListCombo("cboPlanes", "Select the aircraft type");
    w.cboSkins = ListCombo("cboSkins", "Select the aircraft skin");
    // The skin bitmap is shown square at 320 pixels, centred in the skins frame below the two
    // lists.
    w.imgSkin = Picture("imgSkin", "Skin image", QSize(320, 320));
    auto* skins = new QVBoxLayout(w.fraSkins);
    skins->addWidget(Caption("lblPlanes", "Available Aircraft"));
    skins->addWidget(w.cboPlanes);
    skins->addWidget(Caption("lblSkins", "Available Skins"));
    skins->addWidget(w.cboSkins);
    skins->addWidget(w.imgSkin, 0, Qt::AlignHCenter);
    skins->addStretch();

    w.fraImage = Frame(window, "fraImage", "Aircraft Images");
    w.imgPic = Picture("imgPic", "Aircraft image", QSize(400, 260));
    (new QVBoxLayout(w.fraImage))->addWidget(w.imgPic, 0, Qt::AlignCenter);

    w.fraImgOpt = Frame(window, "fraImgOpt", "Image Options");
    w.lblLink = Caption("lblLink", "Link this images to the skin");
    w.lblLocate = Caption("lblLocate", "Locate aircraft image");
    auto* options = new QVBoxLayout(w.fraImgOpt);
    options->addLayout(Row(w.cmd[0], w.lblLink));
    options->addLayout(Row(w.cmd[1], w.lblLocate));

    w.fraClear = Frame(window, "fraClear", "Clear Link");
    w.lblClear = Caption("lblClear", "Clear the link");
    (new QVBoxLayout(w.fraClear))->addLayout(Row(w.cmd[3], w.lblClear));

    w.fraInfo = Frame(window, "fraInfo", "Skin Information");
    // Named txt_0 to txt_2 in the order Skinner, Country, Comments.
    w.txtSkinner = new QLineEdit;
    w.txtSkinner->setObjectName("txt_0");
    w.txtSkinner->setToolTip("Enter the skinners name");
    w.txtCountry = new QLineEdit;
    w.txtCountry->setObjectName("txt_1");
    w.txtCountry->setToolTip("Enter the country of the markings");
    w.txtComments = new QPlainTextEdit;
    w.txtComments->setObjectName("txt_2");
    w.txtComments->setToolTip("Enter any other comments about the skin");
    w.txtComments->setFixedHeight(90);
    auto* info = new QFormLayout(w.fraInfo);
    // A blank note is stored as "Empty"; the boxes show that as a placeholder only.
    w.txtSkinner->setPlaceholderText(kEmptyNote);
    w.txtCountry->setPlaceholderText(kEmptyNote);
    w.txtComments->setPlaceholderText(kEmptyNote);
    // Notes are kept whole: the default limit of 32767 characters would cut a long one.
    w.txtSkinner->setMaxLength(std::numeric_limits<int>::max());
    w.txtCountry->setMaxLength(std::numeric_limits<int>::max());
    info->addRow("Skinner:", w.txtSkinner);
    info->addRow("Country:", w.txtCountry);
    info->addRow("Comments:", w.txtComments);
    // The Update button takes the field column of the form's last row, under the notes, with an
    // empty label.
    info->addRow(QString(), w.cmd[4]);

    // The right column stacks its frames in this order: photo, image options, information, then
    // clear link.
    auto* right = new QVBoxLayout;
    right->addWidget(w.fraImage);
    right->addWidget(w.fraImgOpt);
    right->addWidget(w.fraInfo);
    right->addWidget(w.fraClear);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(w.cmd[5]);
    buttons->addWidget(w.cmd[2]);

    // The grid is installed on the window. Row 0 holds the skins frame and the right column, and
    // row 1 spans both columns with Help and Exit pushed right.
    auto* grid = new QGridLayout(&window);
    grid->addWidget(w.fraSkins, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // A fixed size constraint sets the window to its layout's size hint, so the user cannot resize
    // it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    return w;
}
