# The Windows companion compared with the Linux one (filled in below).
