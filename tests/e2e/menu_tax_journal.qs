# The tax menu's journal button loads the journal file into the tax journal, then shows the journal
# screen, whose grid shows it; rows below the file's last line are empty.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show forms
show messages
show Form25.MSFlexGrid1(0,4)
show Form25.MSFlexGrid1(1,0)
show Form25.MSFlexGrid1(1,4)
show Form25.MSFlexGrid1(1,8)
show Form25.MSFlexGrid1(2,3)
show Form25.MSFlexGrid1(2,4)
show Form25.MSFlexGrid1(2,7)
show Form25.MSFlexGrid1(2,9)
expect Form25.MSFlexGrid1(3,0) 
show Form25.Label14
