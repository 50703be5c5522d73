# The about page opens on top of the screen that opened it and its back button returns there.
click Form1.Command2
show forms
click Form36.Command1
show forms
click Form1.Option2
click Form1.Command1
click Form18.Command4
show forms
click Form36.Command1
show forms
click Form18.Command5
click Form36.Command1
show forms
click Form18.Command6
show forms
click Form37.Command2
show forms
