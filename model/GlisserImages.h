#pragma once
// What the pictures of the panes share: the object a drag carries, the selection made from a
// picture, the tree's popup opened from one, a drag started from one, and drops taken by its
// object's rule.
class ObjectLabel;
class QDropEvent;
class QWidget;
class TAdresse;

// The Tag of a dragged picture, or the object of the selected node of a dragged tree; nullptr
// for any other source.
TAdresse* ObjetGlisseDe(const QDropEvent* evenement);
// The object's tree node becomes the selected one and the window follows.
void SelectionnerDepuisImage(TAdresse* objet);
// The same, then the tree's popup menu at the cursor.
void OuvrirMenuDepuisImage(TAdresse* objet);
// A drag from the widget (the tree or a picture), carried by the interaction until it ends.
void LancerGlisser(QWidget* source);
// The picture starts dragging its object at once; see TForm1::FinGlisserImage for its end.
void GlisserImage(ObjectLabel* image);
// The mouse-down and mouse-move of a control that drags the picture image: the left button arms
// the drag unless a double click came just before (which only clears doubleClic), and the next
// move with the left button still down starts it.
void BrancherGlisser(ObjectLabel* controle, ObjectLabel* image, bool& glisse, bool& doubleClic);
// The picture takes drops as the object's drop rule says (AccepteDepot without list flags), the
// dragged object kept in the object's ObjetGlisse.
void BrancherDepot(ObjectLabel* image, TAdresse* objet);
