/*
 * Shows one of up to three child pictures, chosen from the item's enabled and selected state.
 * Pictures enter through replaceImage, and each change of picture or state ends in updateImages,
 * which alone sets their visibility.
 */
#include "engine/nodes/MenuItemImage.h"

#include "engine/nodes/SpriteLookup.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalName, const std::string& selectedName,
                                     const std::string& disabledName, Callback callback) {
  Sprite* normal = spriteFromName(normalName);
  if (normal == nullptr) {
    return nullptr;
  }
  return create(normal, spriteFromName(selectedName), spriteFromName(disabledName),
                std::move(callback));
}

bool MenuItemImage::setUp(Node* normalImage, Node* selectedImage, Node* disabledImage,
                          Callback callback) {
  if (normalImage == nullptr || !MenuItem::setUp(std::move(callback))) {
    return false;
  }
  setNormalImage(normalImage);
  setSelectedImage(selectedImage);
  setDisabledImage(disabledImage);
  return true;
}

void MenuItemImage::replaceImage(RefPtr<Node>& slot, Node* image) {
  // Also covers setting null on an empty slot.
  if (slot == image) {
    return;
  }
  if (slot) {
    removeChild(slot.get());
  }
  // The slot takes its reference before the picture leaves its old parent, which may have held the
  // only other one.
  slot = image;
  if (image != nullptr) {
    // A picture that belongs elsewhere would be refused as a child.
    image->removeFromParent();
    image->setAnchorPoint(PointF(0.0f, 0.0f));
    image->setPosition(0.0f, 0.0f);
    addChild(image);
  }
  updateImages();
}

void MenuItemImage::setNormalImage(Node* image) {
  // Null is ignored, so the fallback picture is never lost once set-up has succeeded.
  if (image == nullptr) {
    return;
  }
  replaceImage(normalImage_, image);
  setContentSize(image->getContentSize());
}

void MenuItemImage::setSelectedImage(Node* image) {
  replaceImage(selectedImage_, image);
}

void MenuItemImage::setDisabledImage(Node* image) {
  replaceImage(disabledImage_, image);
}

void MenuItemImage::selected() {
  // The base call comes first because updateImages reads the flag it sets.
  MenuItem::selected();
  updateImages();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  updateImages();
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImages();
}

void MenuItemImage::updateImages() {
  Node* shown = normalImage_.get();
  // Disabled wins over selected: an item that is both shows the disabled picture, or the normal
  // one if there is none, never the selected one.
  if (!isEnabled()) {
    if (disabledImage_) {
      shown = disabledImage_.get();
    }
  } else if (isSelected() && selectedImage_) {
    shown = selectedImage_.get();
  }
  for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
    if (image != nullptr) {
      image->setVisible(image == shown);
    }
  }
}

}  // namespace engine
