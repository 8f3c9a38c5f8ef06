/*
 * Turns both contacts off at the start and on again at the end; the speed boost stops earlier, in
 * ending, so the beast slows down while still untouchable.
 */
#include "model/PassThroughEffect.h"

#include "model/RunSpeed.h"
#include "world/PlayerModel.h"
#include "world/TsunamiModel.h"

void PassThroughEffect::start() const {
  parts().players->allowImpactWithMap(false);
  parts().players->allowImpactWithImpediment(false);
  parts().speed->startInvisible();
}

void PassThroughEffect::ending() const {
  parts().speed->endInvisible();
}

void PassThroughEffect::end() const {
  parts().players->allowImpactWithMap(true);
  parts().players->allowImpactWithImpediment(true);
}

void PassThroughEffect::whileRunning() const {
  parts().tsunami->pushBack(parts().speed->getCurrent());
}
