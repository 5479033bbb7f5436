// The About dialog: the product name, the program icon, the version and the
// credits. Created hidden at start-up and shown modally by the main window's
// "About" item; the same dialog every time.
#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  TAboutBox();

  // The program's icon, 32 x 32, shared by both windows.
  static QPixmap ProgramPicture();

 private:
  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Label1;
  QLabel* Version;
  QPushButton* OKButton;
};
