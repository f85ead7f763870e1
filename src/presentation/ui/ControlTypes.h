/*
 * Declares the entry point that registers the control types, taking and returning nothing.
 */
#pragma once

void RegisterControlTypes();
