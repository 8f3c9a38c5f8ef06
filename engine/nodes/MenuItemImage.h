#pragma once

#include <string>

#include "engine/nodes/MenuItem.h"

namespace engine {

// A picture button: the normal picture, the selected one while pressed (or
// chosen), the disabled one while disabled. A missing selected or disabled
// picture falls back to the normal one. The item takes the normal
// picture's size; the pictures are its children, kept at its origin.
class MenuItemImage : public MenuItem {
 public:
  static MenuItemImage* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                               Callback callback = nullptr) {
    return createWithSetUp<MenuItemImage>(normalImage, selectedImage, disabledImage,
                                          std::move(callback));
  }
  // Pictures by name: sprite frames of loaded sheets, else picture files;
  // an empty name means no picture. Null when the normal picture is missing.
  static MenuItemImage* create(const std::string& normalName, const std::string& selectedName,
                               const std::string& disabledName, Callback callback = nullptr);

  bool setUp(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);

  Node* getNormalImage() const { return normalImage_.get(); }
  Node* getSelectedImage() const { return selectedImage_.get(); }
  Node* getDisabledImage() const { return disabledImage_.get(); }
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(RefPtr<Node>& slot, Node* image);
  void updateImages();

  RefPtr<Node> normalImage_;
  RefPtr<Node> selectedImage_;
  RefPtr<Node> disabledImage_;
};

}  // namespace engine
