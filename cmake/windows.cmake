# What the Windows build needs beyond the common one.
