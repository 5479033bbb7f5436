// The About dialog: the product name, the program icon, the version and the
// credits. Created hidden at start-up and shown modally by the main window's
// "About" item; the same dialog every time.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  TAboutBox();

 private:
  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Label1;
  QLabel* Version;
  QPushButton* OKButton;
};
