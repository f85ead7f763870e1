/*
 * Registers the social components with the type system in one call.
 */
#include "services/social/SocialTypes.h"

#include "services/social/FacebookFacade.h"
#include "services/social/Fakebook.h"

void RegisterSocialTypes() { Types::Register<FacebookFacade, Fakebook>(); }
