/*
 * Declares the call that registers the foundation's types.
 */
#pragma once

void RegisterFoundationTypes();
