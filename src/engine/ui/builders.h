#pragma once

#include <string>
#include <string_view>

// Builds interface trees, one line for each element:
//
//     AddCanvas(root, 10);
//     Image& card = AddImage(root, "Card", Place::Centered({800, 500}), Sprite::Rounded(40));
//     AddLabel(card, "Title", Place::At(Anchor::Top, {0, -90}, {700, 100}), "Hello", {.size = 72, .color = kBlack});
//     Button& close = AddButton(card, "Close", Place::At(Anchor::Bottom, {0, 110}, {300, 130}), Sprite::Load("ui/ok"));
//     close.onClick.Add(menu, &Menu::Hide);

#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/layout.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"

/// An object, or a component that stands for its object.
struct UiParent {
  SceneObject& object;

  UiParent(SceneObject& parent) : object(parent) {}
  UiParent(const Component& component) : object(component.Object()) {}
};

// These two change the object itself.
Canvas& AddCanvas(SceneObject& object, int sortingOrder = 0);
UiRect& SetPlace(SceneObject& object, const Place& place);

// Each of these adds a child.
SceneObject& AddRect(UiParent parent, std::string name, const Place& place = Place::Fill());
Image& AddImage(UiParent parent, std::string name, const Place& place, SpriteRef sprite, Color color = kWhite);
/// The picture at an asset path, undistorted.
Image& AddIcon(UiParent parent, std::string name, const Place& place, std::string_view path, Color color = kWhite);
/// Plain colour over the whole parent, which takes all hits.
Image& AddBackdrop(UiParent parent, std::string name, Color color);
Label& AddLabel(UiParent parent, std::string name, const Place& place, std::string_view text, const TextStyle& style);
/// With an image on the same object.
Button& AddButton(UiParent parent, std::string name, const Place& place, SpriteRef sprite, Color color = kWhite);
/// A tick box.
Toggle& AddToggle(UiParent parent, std::string name, const Place& place, Color box, Color mark);
StackLayout& AddRow(UiParent parent, std::string name, const Place& place, float spacing, Vec2 align = Anchor::Center);
StackLayout& AddColumn(UiParent parent, std::string name, const Place& place, float spacing,
                       Vec2 align = Anchor::Center);
/// A clipped view whose `content` lays its children out in a grid.
ScrollView& AddScrollGrid(UiParent parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                          Vec2 spacing);
