# A bottom file, a low layer, two layers side by side on it and a top over both.
qurel_layer(base HOLDS low/base.h)
qurel_layer(low HOLDS low USES base)
qurel_layer(left HOLDS left USES low)
qurel_layer(right HOLDS right USES low)
qurel_layer(top HOLDS top USES left right)
