/*
 * Builds the modal About dialog by hand: a sunken panel holding the program picture and one-line
 * labels, with an OK button under it. ProgramPicture loads the picture from the compiled-in
 * resources, for the dialog's icon label and for other callers. The dialog's size is fixed and it
 * is centred once, on the primary screen, when it is built.
 */
#include "app/qt/Unit_About.hpp"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/qt/u_QtText.hpp"

namespace {

// A label of one line at Left, Top of Parent.
QLabel* AddLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
  // The text is decoded as UTF-8 and shown as plain text, so characters such as "<" or "&" are
  // never read as markup.
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

QPixmap TAboutBox::ProgramPicture() {
  // The picture is built into the window library, whose resources a
  // program has to ask for.
  Q_INIT_RESOURCE(tasklume);
  // If the resource cannot be found, QPixmap gives a null pixmap rather than failing.
  return QPixmap(QStringLiteral(":/tasklume.png"));
}

TAboutBox::TAboutBox() {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  u_QtText::UseWindowFont(*this);
  // The fixed size holds the panel (8 + 133 = 141 pixels down) and the OK button (150 + 25 = 175
  // pixels), so nothing is clipped.
  setFixedSize(210, 181);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 193, 133);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(18, 10, 33, 33);
  ProgramIcon->setPixmap(ProgramPicture());
  // The picture is stretched or shrunk to the 33 x 33 label, whatever size the resource has.
  ProgramIcon->setScaledContents(true);

  ProductName = AddLabel(Panel1, "ProductName", "Tasklume", {68, 16, 90, 13});
  Label1 = AddLabel(Panel1, "Label1", "for Condor", {68, 32, 82, 13});
  // Adjacent string literals are joined at compile time, so TASKLUME_VERSION has to expand to a
  // string literal.
  Version = AddLabel(Panel1, "Version", "Version " TASKLUME_VERSION, {116, 56, 62, 13});
  // The version must be read whole; in a wider font than the design's it
  // takes the width it needs.
  Version->setFixedWidth(std::max(62, Version->fontMetrics().horizontalAdvance(Version->text())));
  AddLabel(Panel1, "Credits1", "Made by", {10, 56, 100, 13});
  AddLabel(Panel1, "Credits2", "the Tasklume developers", {18, 72, 170, 13})->setWordWrap(true);
  AddLabel(Panel1, "Credits3", "UTM positions on Linux:", {8, 96, 180, 13});
  AddLabel(Panel1, "Credits4", "GeographicLib, C. F. F. Karney", {16, 112, 172, 13});

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(71, 150, 75, 25);
  // As the default button, OK is pressed by Enter, which accepts the dialog and closes it.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Both centres are in pixels and rect() starts at 0, 0, so their difference is the top-left
    // corner that centres the dialog; with no screen, the window system places it.
    move(screen->availableGeometry().center() - rect().center());
  }
}
