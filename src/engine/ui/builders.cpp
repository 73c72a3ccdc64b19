/*
 * Builds interface elements as child objects that carry a rectangle and widgets. `AddRect` makes
 * the child, and the other child builders rest on it, directly or through `AddImage`. The returned
 * component can serve as the parent of further elements, since `UiParent` accepts components.
 * Values given through a function passed to `Add` are in place before the component is created;
 * those assigned afterwards reach a component that, on an active object, is already enabled.
 */
#include "engine/ui/builders.h"

namespace {

StackLayout& AddStack(SceneObject& object, StackLayout::Direction direction, float spacing, Vec2 align) {
  auto& stack = object.Add<StackLayout>();
  stack.direction = direction;
  stack.spacing = spacing;
  stack.align = align;
  return stack;
}

}  // namespace

Canvas& AddCanvas(SceneObject& object, int sortingOrder) {
  return object.Add<Canvas>([sortingOrder](Canvas& canvas) { canvas.sortingOrder = sortingOrder; });
}

UiRect& SetPlace(SceneObject& object, const Place& place) {
  // A second call moves the rectangle the object already has, so it never gets two.
  auto& rect = object.GetOrAdd<UiRect>();
  rect.SetPlace(place);
  return rect;
}

SceneObject& AddRect(UiParent parent, std::string name, const Place& place) {
  return SetPlace(parent.object.AddChild(std::move(name)), place).Object();
}

Image& AddImage(UiParent parent, std::string name, const Place& place, SpriteRef sprite, Color color) {
  auto& image = AddRect(parent, std::move(name), place).Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Image& AddIcon(UiParent parent, std::string name, const Place& place, std::string_view path, Color color) {
  Image& icon = AddImage(parent, std::move(name), place, Sprite::Load(path), color);
  icon.keepsAspect = true;
  return icon;
}

Image& AddBackdrop(UiParent parent, std::string name, Color color) {
  Image& backdrop = AddImage(parent, std::move(name), Place::Fill(), nullptr, color);
  backdrop.takesHits = true;
  return backdrop;
}

Label& AddLabel(UiParent parent, std::string name, const Place& place, std::string_view text, const TextStyle& style) {
  auto& label = AddRect(parent, std::move(name), place).Add<Label>();
  label.SetText(text);
  label.style = style;
  label.color = style.color;
  return label;
}

Button& AddButton(UiParent parent, std::string name, const Place& place, SpriteRef sprite, Color color) {
  Image& face = AddImage(parent, std::move(name), place, std::move(sprite), color);
  // The image takes the hits on behalf of the button, which sits on the same object.
  face.takesHits = true;
  return face.Object().Add<Button>();
}

Toggle& AddToggle(UiParent parent, std::string name, const Place& place, Color box, Color mark) {
  // Corners and margin follow the shorter side, so that the box keeps its look at any size. For a
  // place of 80 by 60, `side` is 60: the box is rounded by 15, and the mark is inset by 12 and
  // rounded by 7.2.
  const float side = std::min(place.size.x, place.size.y);
  Image& face = AddImage(parent, std::move(name), place, Sprite::Rounded(side * 0.25f), box);
  face.takesHits = true;
  // As a child of the box, the mark is drawn over it.
  Image& tick = AddImage(face, "Mark", Place::Fill(side * 0.2f), Sprite::Rounded(side * 0.12f), mark);
  // Capturing by reference is enough, because `Add` runs the function before it returns.
  return face.Object().Add<Toggle>([&tick](Toggle& toggle) { toggle.mark = tick.Object(); });
}

StackLayout& AddRow(UiParent parent, std::string name, const Place& place, float spacing, Vec2 align) {
  return AddStack(AddRect(parent, std::move(name), place), StackLayout::Direction::Rightward, spacing, align);
}

StackLayout& AddColumn(UiParent parent, std::string name, const Place& place, float spacing, Vec2 align) {
  return AddStack(AddRect(parent, std::move(name), place), StackLayout::Direction::Downward, spacing, align);
}

ScrollView& AddScrollGrid(UiParent parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                          Vec2 spacing) {
  // The image shows nothing, but gives the view a surface that takes hits, also in the gaps
  // between cells.
  Image& view = AddImage(parent, std::move(name), place, nullptr, kTransparent);
  view.takesHits = true;
  view.Object().Add<UiClip>();

  // Anchored from corner to corner along the view's top edge, so that it hangs from there.
  SceneObject& content = AddRect(view, "Content", {Anchor::TopLeft, Anchor::TopRight, {}, {}, Anchor::Top});
  auto& grid = content.Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cellSize;
  grid.spacing = spacing;
  // Only the vertical spacing is used: a spacing of {10, 20} gives a padding of 20.
  grid.padding = spacing.y;
  // Added last, since it refers to the content's rectangle, which `AddRect` has made by now.
  return view.Object().Add<ScrollView>([&content](ScrollView& scroll) { scroll.content = content.Get<UiRect>(); });
}
