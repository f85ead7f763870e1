/*
 * Declares the call that makes the social components known by type.
 */
#pragma once

void RegisterSocialTypes();
