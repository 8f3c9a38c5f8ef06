/*
 * Installs a key action that reads the user's two sound switches at each press and flips those
 * that need it, by toggle or by event.
 */
#include "scene/MuteKey.h"

#include "engine/base/RefPtr.h"
#include "engine/nodes/MenuItemToggle.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/View.h"
#include "model/MainModel.h"

namespace {

void flip(View* view, engine::MenuItemToggle* toggle, int code) {
  if (toggle != nullptr) {
    toggle->activate();
  } else {
    view->fireEvent(GameEvent::create(code));
  }
}

}  // namespace

void MuteKey::bind(View* view, MainModel* model, engine::MenuItemToggle* music,
                   engine::MenuItemToggle* effects) {
  if (view == nullptr || model == nullptr) {
    return;
  }
  // The action shares ownership of the model through this reference; the view and the toggles are
  // bare pointers and must live as long as the action can run.
  engine::RefPtr<MainModel> held(model);
  view->setKeyAction(engine::KeyCommand::Mute, [view, held, music, effects] {
    const User* user = held->getUser();
    if (user == nullptr) {
      return false;
    }
    // Both switches are read before the first flip, so that its effect cannot change the second
    // decision.
    const bool musicOn = user->getIsMusicOn();
    const bool effectsOn = user->getIsEffectOn();
    const bool anyOn = musicOn || effectsOn;
    // Music on and effects off flips the music alone, leaving silence; both off makes anyOn false,
    // and both are flipped on.
    if (musicOn || !anyOn) {
      flip(view, music, EventCode::MusicTogglePressed);
    }
    if (effectsOn || !anyOn) {
      flip(view, effects, EventCode::EffectsTogglePressed);
    }
    return true;
  });
}

void MuteKey::bindUnlessBound(View* view, MainModel* model) {
  if (view != nullptr && !view->hasKeyAction(engine::KeyCommand::Mute)) {
    bind(view, model);
  }
}
