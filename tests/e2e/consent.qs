# The consent screen refuses to go on until the user agrees.
show forms
click Form1.Command1
expect Form1.Label8 残念ながら利用できません
click Form1.Option1
click Form1.Command1
show Form1.Label8
show forms
click Form1.Option2
expect Form1.Option1 0
click Form1.Command1
show forms
show Form18.Label1
