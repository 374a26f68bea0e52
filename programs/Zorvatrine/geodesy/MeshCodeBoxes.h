#pragma once
// The three boxes that take a mesh code piece by piece, shared by the windows that read a
// code: the order buttons show one, two or three pieces, and Enter moves from piece to
// piece until the last piece the chosen order needs.
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zv::zorvatrine::geodesy {

struct MeshCodeBoxes {
    QRadioButton* order1;
    QRadioButton* order2;
    QRadioButton* order3;
    QLineEdit* piece1;
    QLineEdit* piece2;
    QLineEdit* piece3;
    QLabel* dash1;  // between the first and second piece
    QLabel* dash2;  // between the second and third piece

    // The checked order, 0 when none is.
    int order() const;
    // Shows the pieces (and the dashes between them) an order takes; 0 hides them all.
    void showPieces(int order) const;
    // Enter in piece `box` (1 to 3) of the chosen order: swallows the key and returns true
    // when the code is complete; otherwise moves to the next piece. A second piece that no
    // cell has stops at its box with the error box. Any other key is left alone.
    // Before that, every piece must be a whole number of its digits (the entry rule): a
    // refused piece gets its message and the focus, and the key is swallowed.
    bool pieceEntered(int box, int& key) const;
    // Marks the pieces as whole numbers of 4, 2 and 2 digits, named by their order.
    void markPieces() const;
};

}  // namespace zv::zorvatrine::geodesy
